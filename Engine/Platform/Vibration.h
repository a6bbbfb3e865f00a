#pragma once
#include <memory>

namespace engine {

// The device's vibration motor. Play starts one buzz and returns at once; the device ends it by
// itself. Duration in seconds, intensity and sharpness from 0 to 1 (a device without a sharpness
// control ignores it).
class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Play(float duration, float intensity, float sharpness) = 0;

  // The process's vibration service: SDL haptics once the app has opened it, else one that
  // does nothing. Tests install a RecordingVibration.
  static Vibration& current();
  // Installs a service (nullptr: back to nothing) and returns the previous one.
  static std::unique_ptr<Vibration> Use(std::unique_ptr<Vibration> service);
};

}  // namespace engine
