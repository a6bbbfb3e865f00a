#include "Engine/Core/Random.h"

#include <chrono>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}

namespace {
std::vector<float> gScript;
size_t gScriptNext = 0;
}  // namespace

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
  gScript.clear();
  gScriptNext = 0;
}

void Random::Script(std::vector<float> values) {
  gScript = std::move(values);
  gScriptNext = 0;
}

float Random::value() {
  if (gScriptNext < gScript.size()) return gScript[gScriptNext++];
  // 2^24 + 1 equally likely steps so that both 0 and 1 can come out exactly.
  constexpr uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint32_t> dist(0, kSteps);
  return static_cast<float>(dist(Generator())) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  if (gScriptNext < gScript.size()) {
    const int span = maxExclusive - min;
    const int k = static_cast<int>(gScript[gScriptNext++] * static_cast<float>(span));
    return min + (k < span ? k : span - 1);
  }
  std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
  return dist(Generator());
}

}  // namespace engine
