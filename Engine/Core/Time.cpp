/*
 * Forwards to the current world, except for the fixed step, which is read from the class itself.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/World.h"

namespace engine {

float Time::deltaTime() {
  return World::current().deltaTime();
}
float Time::fixedDeltaTime() {
  return World::kFixedDeltaTime;
}
float Time::unscaledTime() {
  return World::current().time();
}
uint64_t Time::frameCount() {
  return World::current().frameCount();
}

}  // namespace engine
