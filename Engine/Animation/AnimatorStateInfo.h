#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// What a layer's current state looks like this frame.
struct AnimatorStateInfo {
  int32_t shortNameHash = 0;  // Animator::StringToHash of the state's name
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  // Whole loops before the point, the fraction within the loop after it; below 0 when played
  // backwards from the start.
  float normalizedTime = 0.0f;
  float length = 1.0f;  // seconds of one loop of the motion
  bool loop = false;

  bool IsName(std::string_view name) const;
};

}  // namespace engine
