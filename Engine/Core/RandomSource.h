#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A seedable random generator with a script for tests. The world holds the run's one source
// (World::random()); Random is its front.
class RandomSource {
 public:
  void Seed(uint32_t seed);
  // Uniform in [0, 1], both ends included. Inline: the corrector draws once per typed character.
  float value() {
    if (scriptNext_ < script_.size()) return script_[scriptNext_++];
    // 2^24 + 1 equally likely steps so that both 0 and 1 can come out exactly.
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
  }
  // Uniform float in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);
  // The next calls of value() (and so of Range) return these, in order, before the generator
  // takes over again.
  void Script(std::vector<float> values);

 private:
  static constexpr uint32_t kSteps = 1u << 24;
  static constexpr uint64_t kMultiplier = 6364136223846793005ull;
  static constexpr uint64_t kIncrement = 1442695040888963407ull;

  // A permuted congruential generator (64-bit state, 32-bit output, xorshift and a rotation):
  // a few instructions a draw, against the Mersenne twister's table refills.
  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
  }
  // Uniform in [0, bound) for bound > 0, without bias: multiply, and reject the few low parts
  // that would favour some results.
  uint32_t Below(uint32_t bound) {
    uint64_t product = static_cast<uint64_t>(Next()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
      const uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = static_cast<uint64_t>(Next()) * bound;
        low = static_cast<uint32_t>(product);
      }
    }
    return static_cast<uint32_t>(product >> 32u);
  }

  uint64_t state_ = 0x853c49e6748fea9bull;
  std::vector<float> script_;
  std::size_t scriptNext_ = 0;
};

}  // namespace engine
