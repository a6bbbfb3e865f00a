/*
 * Stores each vibration request as given, without clamping or filtering.
 */
#include "Engine/Platform/RecordingVibration.h"

namespace engine {

void RecordingVibration::Play(float duration, float intensity, float sharpness) {
  calls_.push_back({duration, intensity, sharpness});
}

}  // namespace engine
