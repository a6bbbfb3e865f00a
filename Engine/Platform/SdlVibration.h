#pragma once
#include <memory>

#include "Engine/Platform/Vibration.h"

struct _SDL_Haptic;

namespace engine {

// Rumble on the first haptic device SDL finds (a phone's motor, a gamepad). Without one, or
// when it cannot rumble, Play does nothing.
class SdlVibration : public Vibration {
 public:
  SdlVibration();
  ~SdlVibration() override;
  void Play(float duration, float intensity, float sharpness) override;
  bool hasDevice() const { return haptic_ != nullptr; }
  // How many buzzes the device has taken.
  int rumbles() const { return rumbles_; }

 private:
  _SDL_Haptic* haptic_ = nullptr;
  bool subsystem_ = false;
  int rumbles_ = 0;
};

}  // namespace engine
