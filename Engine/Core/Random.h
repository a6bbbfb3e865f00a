#pragma once
#include <cstdint>
#include <vector>

#include "Engine/Core/RandomSource.h"
#include "Engine/Core/World.h"

namespace engine {

// The one random source that the whole game draws from: the current world's (World::random()),
// so a new world starts from the same state. The app seeds it from the clock at start-up; tests
// seed it for determinism.
class Random {
 public:
  static void Seed(uint32_t seed) { source().Seed(seed); }
  // Uniform in [0, 1], both ends included.
  static float value() { return source().value(); }
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max) { return source().Range(min, max); }
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive) { return source().Range(min, maxExclusive); }
  // Tests: the next calls of value() (and so of Range) return these, in order, before the
  // generator takes over again.
  static void Script(std::vector<float> values) { source().Script(std::move(values)); }

 private:
  static RandomSource& source() { return World::current().random(); }
};

}  // namespace engine
