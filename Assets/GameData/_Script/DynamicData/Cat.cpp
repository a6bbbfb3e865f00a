/*
 * Turns a cat's speed and elapsed time into typed letters, and works out its levels and upgrade
 * price. Work adds speed times step to the charge, drains fullness and energy, then has
 * TakeLetters turn the charge into letters. AddEnergy and AddHungry take their upper bounds from
 * catData and share ClampedAdd.
 */
#include "GameData/_Script/DynamicData/Cat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

ENGINE_REGISTER(Cat)

std::shared_ptr<CatData> Cat::catData() {
  if (_catData) return _catData;
  // Only a found asset ends the lookups: after a failed load the next call tries again, and the
  // flag mutes just the message.
  _catData = engine::AssetCatalogue::LoadAsset<CatData>(catKey);
  if (!_catData && !_missingDataReported) {
    _missingDataReported = true;
    engine::Log::Error("Cat: no cat data has the key '" + catKey + "'; the cat keeps its saved values");
  }
  return _catData;
}

CatState Cat::state() const {
  CatState result = CatState::None;
  if (hungry <= 0.0f) result = result | CatState::Hungry;
  if (energy <= 0.0f) result = result | CatState::Tired;
  return result;
}

void Cat::SetUp(const std::shared_ptr<CatData>& data) {
  catKey = data->name();
  _catData = data;
  charPerSecond = static_cast<float>(data->defaultCharPerSecond);
  energy = data->defaultEnergy;
  hungry = data->defaultHunger;
}

float Cat::ClampedAdd(float current, float value, const float* max) {
  const float sum = current + value;
  if (sum < 0.0f) return 0.0f;
  // A level already past the maximum is pulled back too: 120 plus 5 with a maximum of 100 gives
  // 100.
  if (max && sum > *max) return *max;
  return sum;
}

void Cat::AddEnergy(float value) {
  const auto data = catData();
  energy = ClampedAdd(energy, value, data ? &data->defaultEnergy : nullptr);
}

void Cat::AddHungry(float value) {
  const auto data = catData();
  hungry = ClampedAdd(hungry, value, data ? &data->defaultHunger : nullptr);
}

engine::BigInteger Cat::GetUpgradePrice() const {
  // The fraction goes before the power is taken: a speed of 2.9 counts as 2, whose 32 is raised to
  // 200, while 3 costs 243.
  const engine::BigInteger price = boost::multiprecision::pow(engine::BigInteger(std::trunc(charPerSecond)), 5);
  return price > 200 ? price : engine::BigInteger(200);
}

void Cat::Upgrade() {
  charPerSecond = charPerSecond * 1.5f + 5.0f;
}

uint32_t Cat::TakeLetters() {
  // The bound's letters leave exactly 1, which waits for the next step as any charge of 1 does.
  constexpr float kMaxCharge = static_cast<float>(kMaxLettersPerStep) + 1.0f;
  // Negated so that NaN, which fails every ordered comparison, is cut to the bound as well.
  if (!(charCharge <= kMaxCharge)) {
    if (!_excessReported) {
      _excessReported = true;
      char charge[32];
      const auto end = std::to_chars(charge, charge + sizeof charge, charCharge).ptr;
      engine::Log::Error("Cat '" + catKey + "': a charge of " + std::string(charge, end) + " is more than " +
                         std::to_string(kMaxLettersPerStep) + " letters in one step; the rest is dropped");
    }
    charCharge = kMaxCharge;
  }
  if (!(charCharge > 1.0f)) return 0;
  // Below 2^24 every step of 1 is exact, so this is what taking 1 at a time leaves.
  const auto letters = static_cast<uint32_t>(std::ceil(charCharge)) - 1;
  // A charge of 3.5 gives 3 letters and leaves 0.5; a charge of 3 gives 2 and leaves 1.
  charCharge -= static_cast<float>(letters);
  charCount += letters;
  return letters;
}

uint32_t Cat::Work(float step, float speed) {
  charCharge += speed * step;
  hungry = std::max(hungry - step * engine::Random::Range(0.9f, 1.1f), 0.0f);
  energy = std::max(energy - step * engine::Random::Range(0.9f, 1.1f), 0.0f);
  return TakeLetters();
}

float Cat::GetRealCharPerSecond() const {
  return hungry <= 0.0f || energy <= 0.0f ? charPerSecond * 0.1f : charPerSecond;
}
