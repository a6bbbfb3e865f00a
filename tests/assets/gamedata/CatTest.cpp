/*
 * Checks a cat's numbers: the price and effect of training, the tired and hungry flags, typing
 * speed, clamping, and one step of work. The plain tests set fields by hand or through SetUp with
 * a kind made in code, so they need no catalogue. The tests on CatWorldTest run inside a test
 * world, where a cat finds its data by catKey and logged lines can be read back. Most float checks
 * use exact equality, so new rows need values whose results are exact in float.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "assets/gamedata/GameDataTestUtil.h"
#include "support/TestWorld.h"

using gamedata_test::CatKind;

namespace {

// The defaults leave the cat neither tired nor hungry, so a test that passes just a speed sees the
// full speed. No key or kind is set.
Cat CatAt(float speed, float energy = 100.0f, float hungry = 100.0f) {
  Cat cat;
  cat.charPerSecond = speed;
  cat.energy = energy;
  cat.hungry = hungry;
  return cat;
}

using CatWorldTest = testing_support::TestWorld;

}  // namespace

TEST(Cat, NewCatIsAllZeros) {
  Cat cat;
  EXPECT_TRUE(cat.catKey.empty());
  EXPECT_EQ(cat.charPerSecond, 0.0f);
  EXPECT_EQ(cat.energy, 0.0f);
  EXPECT_EQ(cat.hungry, 0.0f);
  EXPECT_EQ(cat.charCharge, 0.0f);
  EXPECT_EQ(cat.charCount, 0);
  EXPECT_EQ(cat.accuracy, 0.0f);
}

// Each upgrade turns speed s into s x 1.5 + 5, and the price is the whole part of s to the fifth
// power: at 6.5 it is 6^5 = 7776 and the next speed is 14.75. The same cat walks through the
// steps, so a wrong speed stops the test at the next row instead of spoiling every later one.
TEST(Cat, TrainingFromSpeedOneFollowsThePriceTable) {
  struct Step {
    float before;
    const char* price;
    float after;
  };
  const std::vector<Step> steps = {
      {1.0f, "200", 6.5f},
      {6.5f, "7776", 14.75f},
      {14.75f, "537824", 27.125f},
      {27.125f, "14348907", 45.6875f},
      {45.6875f, "184528125", 73.53125f},
  };
  Cat cat = CatAt(1.0f);
  for (const auto& step : steps) {
    ASSERT_EQ(cat.charPerSecond, step.before);
    EXPECT_EQ(cat.GetUpgradePrice(), engine::BigInteger(step.price)) << "at speed " << step.before;
    cat.Upgrade();
    EXPECT_EQ(cat.charPerSecond, step.after);
  }
}

// The fraction is cut before the power is taken: 2.9 counts as 2, and 2^5 = 32 is raised to 200,
// while 3.99 counts as 3 and costs 3^5 = 243.
TEST(Cat, UpgradePriceTruncatesTheSpeedAndNeverGoesBelow200) {
  struct Row {
    float speed;
    const char* price;
  };
  const std::vector<Row> rows = {
      {0.0f, "200"},
      {0.5f, "200"},
      {2.0f, "200"},
      {2.9f, "200"},
      {3.0f, "243"},
      {3.99f, "243"},
      {4.0f, "1024"},
      {5.0f, "3125"},
      {10.0f, "100000"},
      {20.0f, "3200000"},
      // Far beyond 64 bits: 10^10 to the fifth.
      {1e10f, "100000000000000000000000000000000000000000000000000"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(CatAt(row.speed).GetUpgradePrice(), engine::BigInteger(row.price)) << "speed " << row.speed;
}

// A flag is set at zero or below, and 0.001 is still enough to clear it. Both flags can be set at
// once.
TEST(Cat, StateFlagsCountZeroAsSpent) {
  struct Row {
    float energy, hungry;
    CatState state;
  };
  const std::vector<Row> rows = {
      {10.0f, 10.0f, CatState::None},   {0.0f, 5.0f, CatState::Tired},
      {5.0f, 0.0f, CatState::Hungry},   {-1.0f, 0.0f, CatState::Tired | CatState::Hungry},
      {0.001f, 0.001f, CatState::None},
  };
  for (const auto& row : rows) {
    const Cat cat = CatAt(1.0f, row.energy, row.hungry);
    EXPECT_EQ(cat.state(), row.state) << "energy " << row.energy << ", hunger " << row.hungry;
  }
  // The number matters beyond this class, because saves write the state as an integer.
  EXPECT_EQ(static_cast<int32_t>(CatState::Tired | CatState::Hungry), 3);
}

// The penalty does not stack: a cat both tired and hungry types at 20 x 0.1 = 2, the same as with
// one flag.
TEST(Cat, TiredOrHungryCatTypesAtATenth) {
  EXPECT_EQ(CatAt(20.0f, 50.0f, 0.0f).GetRealCharPerSecond(), 2.0f);
  EXPECT_EQ(CatAt(20.0f, 0.0f, 50.0f).GetRealCharPerSecond(), 2.0f);
  EXPECT_EQ(CatAt(20.0f, -3.0f, -3.0f).GetRealCharPerSecond(), 2.0f);
  EXPECT_EQ(CatAt(20.0f, 0.5f, 0.5f).GetRealCharPerSecond(), 20.0f);
}

TEST(Cat, SetUpTakesTheKindAndKeepsTheCounters) {
  const auto kind = CatKind("Orange", 5, 80.0f, 50.0f);
  Cat cat;
  cat.charCount = 1234;
  cat.charCharge = 0.75f;
  cat.accuracy = 0.5f;
  cat.SetUp(kind);
  EXPECT_EQ(cat.catKey, "Orange");
  // The kind was made in code, so the cat must hold the pointer SetUp received rather than look
  // the key up.
  EXPECT_EQ(cat.catData(), kind);
  EXPECT_EQ(cat.charPerSecond, 5.0f);
  EXPECT_EQ(cat.energy, 80.0f);
  EXPECT_EQ(cat.hungry, 50.0f);
  EXPECT_EQ(cat.charCount, 1234);
  EXPECT_EQ(cat.charCharge, 0.75f);
  EXPECT_EQ(cat.accuracy, 0.5f);
}

TEST(Cat, AddsClampBetweenZeroAndTheKindsMaximum) {
  struct Row {
    float start, add, energyAfter, hungerAfter;
  };
  // Maximum energy 100 and fullness 60; above the maximum (after a feeder) falls back to it.
  const std::vector<Row> rows = {
      {95.0f, 10.0f, 100.0f, 60.0f},   {95.0f, -200.0f, 0.0f, 0.0f}, {130.0f, 10.0f, 100.0f, 60.0f},
      {130.0f, -10.0f, 100.0f, 60.0f}, {20.0f, 10.0f, 30.0f, 30.0f}, {-5.0f, 3.0f, 0.0f, 0.0f},
      {0.0f, 100.0f, 100.0f, 60.0f},   {0.25f, -0.5f, 0.0f, 0.0f},
  };
  // Unequal maximums show that energy and fullness each use their own limit. From 95, adding 10
  // gives 105, cut to 100 for energy and 60 for fullness; from -5, adding 3 gives -2, raised to 0.
  const auto kind = CatKind("Orange", 1, 100.0f, 60.0f);
  for (const auto& row : rows) {
    Cat cat;
    cat.SetUp(kind);
    cat.energy = row.start;
    cat.hungry = row.start;
    cat.AddEnergy(row.add);
    cat.AddHungry(row.add);
    EXPECT_EQ(cat.energy, row.energyAfter) << row.start << " + " << row.add;
    EXPECT_EQ(cat.hungry, row.hungerAfter) << row.start << " + " << row.add;
  }
}

TEST_F(CatWorldTest, CatDataLoadsByKeyOnceAndIsSharedByCatsOfOneKind) {
  Cat a, b;
  a.catKey = b.catKey = "阿橘";
  const auto data = a.catData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name(), "阿橘");
  // Equal pointers: the kind's data is shared, while energy stays with each cat, as the last check
  // shows.
  EXPECT_EQ(b.catData(), data);
  EXPECT_EQ(*CatData::datas().Find("阿橘"), data);
  a.energy = 5.0f;
  EXPECT_EQ(b.energy, 0.0f);
}

TEST_F(CatWorldTest, CatWithUnknownKeyHasNoDataAndClampsOnlyAtZero) {
  Cat cat = CatAt(20.0f, 130.0f, 130.0f);
  cat.catKey = "no such cat";
  EXPECT_EQ(cat.catData(), nullptr);
  // The second call repeats the failed lookup on purpose, so that the error count below can show
  // it is logged once.
  EXPECT_EQ(cat.catData(), nullptr);
  cat.AddEnergy(10.0f);
  cat.AddHungry(10.0f);
  // Without data there is no maximum to cut to, so 130 + 10 stays 140. The floor at 0 needs no
  // data and still holds.
  EXPECT_EQ(cat.energy, 140.0f);
  EXPECT_EQ(cat.hungry, 140.0f);
  cat.AddEnergy(-500.0f);
  EXPECT_EQ(cat.energy, 0.0f);
  EXPECT_EQ(cat.GetRealCharPerSecond(), 2.0f);
  int errors = 0;
  for (const auto& line : engine::Log::Captured())
    if (line.level == engine::LogLevel::Error && line.text.find("no such cat") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1) << "said once per cat\n" << LogText();
}

TEST_F(CatWorldTest, AStepOfWorkChargesTiresAndFeedsOffTheCatAndTypesWhatTheChargePaysFor) {
  Cat cat = CatAt(0.0f, 5.0f, 5.0f);
  cat.charCharge = 0.5f;
  // The rate comes from the second argument, not from charPerSecond, which is 0 here: 0.5 + 0.02 x
  // 100 = 2.5, two letters are paid for, and 0.5 stays for the next step.
  EXPECT_EQ(cat.Work(0.02f, 100.0f), 2u) << "a charge of 2.5 pays for two letters";
  EXPECT_FLOAT_EQ(cat.charCharge, 0.5f);
  EXPECT_EQ(cat.charCount, 2);
  // The drop is random, between 0.9 and 1.1 per second, so the test checks a range instead of a
  // value.
  for (float value : {cat.hungry, cat.energy}) {
    EXPECT_GE(value, 5.0f - 0.02f * 1.1f);
    EXPECT_LE(value, 5.0f - 0.02f * 0.9f);
  }
  EXPECT_NE(cat.hungry, cat.energy) << "each drops by its own draw";

  // One second costs at least 0.9, far more than the 0.01 left, so both values stop at 0. The
  // charge of 0.5 pays for no letter and is kept.
  Cat spent = CatAt(0.0f, 0.01f, 0.01f);
  EXPECT_EQ(spent.Work(1.0f, 0.5f), 0u);
  EXPECT_EQ(spent.hungry, 0.0f) << "never below 0";
  EXPECT_EQ(spent.energy, 0.0f);
  EXPECT_FLOAT_EQ(spent.charCharge, 0.5f);
}
