#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/BigInteger.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/CatState.h"
#include "GameData/_Script/StaticData/CatData.h"

// One hired cat, owned by the player record and saved whole. A new Cat is all zeros; SetUp
// makes it a fresh cat of a kind.
//
// A cat whose `catKey` names no cat data (a hand-edited save, or data from another version of
// the game) keeps its saved numbers and stays in the save: `catData()` is empty (an error is
// logged once), the adds then clamp only at 0, and the play screen shows no row for it.
//
// Whatever its speed, a cat types at most kMaxLettersPerStep letters in one fixed step: four
// times what three trained cats type in the late game (about 2,400 each), and far below 2^24,
// from where a float charge no longer goes down by 1.
class Cat {
 public:
  static constexpr uint32_t kMaxLettersPerStep = 10000;

  std::string catKey;  // name of its CatData: catalogue key, single-asset key and skin name

 private:
  std::shared_ptr<CatData> _catData;  // filled on first use of catData()

 public:
  float charPerSecond = 0.0f;
  float energy = 0.0f;      // 0 or less: tired
  float hungry = 0.0f;      // fullness; 0 or less: hungry
  float charCharge = 0.0f;  // characters earned and not yet typed
  engine::BigInteger charCount = 0;
  float accuracy = 0.0f;  // nothing uses it; kept in the save

  // The cat's data, loaded by `catKey` from the asset catalogue on first use and kept.
  std::shared_ptr<CatData> catData();
  CatState state() const;

  // A fresh cat of `data`'s kind; the counters it already has stay.
  void SetUp(const std::shared_ptr<CatData>& data);
  // Adds, then keeps the result within 0 and the kind's maximum.
  void AddEnergy(float value);
  void AddHungry(float value);
  // max(200, trunc(speed)^5).
  engine::BigInteger GetUpgradePrice() const;
  // speed × 1.5 + 5.
  void Upgrade();
  // A tenth of the speed while tired or hungry.
  float GetRealCharPerSecond() const;
  // The letters the charge pays for now: while the charge is above 1 (exactly 1 waits), each
  // takes 1 off it and adds 1 to charCount. At most kMaxLettersPerStep; a charge beyond that
  // (or not a number) is cut to what they pay for, the rest dropped, logged once per cat.
  uint32_t TakeLetters();
  // One fixed step of `step` seconds at work at `speed` letters a second: the charge grows by
  // speed × step, fullness and then energy drop by step × a random 0.9 to 1.1 (never below 0),
  // and the letters the charge pays for are taken (TakeLetters), which it returns.
  uint32_t Work(float step, float speed);

  static void Reflect(engine::ClassBuilder<Cat>& b) {
    b.Field("catKey", &Cat::catKey)
        .Field("charPerSecond", &Cat::charPerSecond)
        .Field("energy", &Cat::energy)
        .Field("hungry", &Cat::hungry)
        .Field("charCharge", &Cat::charCharge)
        .Field("charCount", &Cat::charCount)
        .Field("accuracy", &Cat::accuracy)
        .Property("catData", &Cat::catData, engine::kJsonIgnore)
        .Property("state", &Cat::state);
  }

 private:
  // The sum clamped to [0, max]; no upper bound without data.
  static float ClampedAdd(float current, float value, const float* max);
  bool _missingDataReported = false;
  bool _excessReported = false;
};
