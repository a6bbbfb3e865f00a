/*
 * Opens the first haptic device at construction and plays simple rumbles on it. Each failed step
 * leaves haptic_ null, which Play takes as nothing to do, so the game runs on without vibration.
 */
#include "Engine/Platform/SdlVibration.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"

namespace engine {

SdlVibration::SdlVibration() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("Vibration: no haptics (") + SDL_GetError() + ")");
    return;
  }
  // Kept apart from haptic_, so the destructor balances the subsystem start even without a device.
  subsystem_ = true;
  if (SDL_NumHaptics() <= 0) return;
  haptic_ = SDL_HapticOpen(0);
  if (!haptic_) {
    Log::Info(std::string("Vibration: the haptic device cannot be opened (") + SDL_GetError() + ")");
    return;
  }
  if (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0) {
    Log::Info("Vibration: the haptic device cannot rumble");
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

SdlVibration::~SdlVibration() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::Play(float duration, float intensity, float) {
  // Written as a negation so that a NaN duration is turned away too.
  if (!haptic_ || !(duration > 0.0f)) return;
  const float strength = std::clamp(intensity, 0.0f, 1.0f);
  const auto ms = static_cast<Uint32>(std::lround(duration * 1000.0f));
  // A very short buzz still lasts 1 ms: 0.0004 s rounds to 0 and is raised.
  if (SDL_HapticRumblePlay(haptic_, strength, std::max<Uint32>(ms, 1)) == 0) ++rumbles_;
}

}  // namespace engine
