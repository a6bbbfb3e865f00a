#pragma once
#include <cstdint>

namespace engine {

// Frame and fixed-step time of the running world. Inside a fixed step deltaTime() is the
// fixed step length, as game code that runs in both phases expects.
class Time {
 public:
  static float deltaTime();
  static float fixedDeltaTime();
  static float unscaledTime();  // seconds since the world started
  static uint64_t frameCount();
  static bool inFixedStep();

  // Set by the world's loop.
  static void SetFrame(float deltaTime, float time, uint64_t frame);
  static void SetInFixedStep(bool inFixed);
  static void SetFixedDeltaTime(float fixedDeltaTime);
};

}  // namespace engine
