#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// The one random source that the whole game draws from. Seeded from the clock at start-up;
// tests seed it for determinism.
class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  static std::mt19937& Generator();
  // Tests: the next calls of value() (and so of Range) return these, in order, before the
  // generator takes over again.
  static void Script(std::vector<float> values);
};

}  // namespace engine
