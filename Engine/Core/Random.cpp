/*
 * Draws come from whichever world is current at the call.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/World.h"

namespace engine {

RandomSource& Random::source() {
  return World::current().random();
}

}  // namespace engine
