/*
 * Seeds the generator and maps its draws, or scripted values while some remain, onto ranges.
 */
#include "Engine/Core/RandomSource.h"

namespace engine {

void RandomSource::Seed(uint32_t seed) {
  // The generator's own seeding: a step from zero, the seed added, another step.
  state_ = 0;
  Next();
  state_ += seed;
  Next();
  script_.clear();
  scriptNext_ = 0;
}

void RandomSource::Script(std::vector<float> values) {
  script_ = std::move(values);
  scriptNext_ = 0;
}

float RandomSource::Range(float min, float max) {
  return min + (max - min) * value();
}

int RandomSource::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the difference can overflow an int.
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  if (scriptNext_ < script_.size()) {
    // A scripted 1.0 lands on span itself, hence the clamp: Range(0, 6) turns 0.5 into 3 and 1.0
    // into 5.
    const auto k = static_cast<uint32_t>(script_[scriptNext_++] * static_cast<float>(span));
    return min + static_cast<int>(k < span ? k : span - 1);
  }
  return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

}  // namespace engine
