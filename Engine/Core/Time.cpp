#include "Engine/Core/Time.h"

namespace engine {
namespace {
float gDelta = 0.0f;
float gFixed = 0.02f;
float gTime = 0.0f;
uint64_t gFrame = 0;
bool gInFixed = false;
}  // namespace

float Time::deltaTime() {
  return gInFixed ? gFixed : gDelta;
}
float Time::fixedDeltaTime() {
  return gFixed;
}
float Time::unscaledTime() {
  return gTime;
}
uint64_t Time::frameCount() {
  return gFrame;
}
bool Time::inFixedStep() {
  return gInFixed;
}
void Time::SetFrame(float deltaTime, float time, uint64_t frame) {
  gDelta = deltaTime;
  gTime = time;
  gFrame = frame;
}
void Time::SetInFixedStep(bool inFixed) {
  gInFixed = inFixed;
}
void Time::SetFixedDeltaTime(float fixedDeltaTime) {
  gFixed = fixedDeltaTime;
}

}  // namespace engine
