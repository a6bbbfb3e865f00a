#pragma once
#include <vector>

#include "Engine/Platform/Vibration.h"

namespace engine {

// A vibration service for tests: buzzes nothing, remembers every call in order.
class RecordingVibration : public Vibration {
 public:
  struct Call {
    float duration;
    float intensity;
    float sharpness;
  };
  void Play(float duration, float intensity, float sharpness) override;
  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace engine
