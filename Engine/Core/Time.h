#pragma once
#include <cstdint>

namespace engine {

// Frame and fixed-step time of the current world (World::current()). Inside a fixed step
// deltaTime() is the fixed step length, as game code that runs in both phases expects.
class Time {
 public:
  static float deltaTime();
  static float fixedDeltaTime();
  static float unscaledTime();  // seconds since the world started
  static uint64_t frameCount();
};

}  // namespace engine
