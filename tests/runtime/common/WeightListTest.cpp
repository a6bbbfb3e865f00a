/*
 * Tests weighted random picking, both with replacement (Get) and without (GetRemove). Where the
 * outcome of one draw matters, the test scripts the random value first; the GetRemove cycles use
 * the seeded generator and check only which items came out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Runtime/Common/WeightList.h"

namespace {

using Quilmar::WeightList;

class WeightListTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Seed(7); }
  // Being a member, the world exists before SetUp seeds the generator and is torn down after each
  // test.
  engine::World world;
};

TEST_F(WeightListTest, DrawsFallIntoTheirBandsIncludingTheTopEnd) {
  WeightList<std::string> list;
  list.Add("two", 2);
  list.Add("five", 5);
  // The random value v gives r = v * 7.
  const struct {
    float v;
    // The bands are 0 to 2 for "two" and 2 to 7 for "five". A value of 1.0 gives r = 7, equal to
    // the whole sum, and must still land on the last item.
    const char* expected;
  } cases[] = {{0.0f, "two"}, {1.9f / 7, "two"}, {2.1f / 7, "five"}, {0.5f, "five"}, {1.0f, "five"}};
  for (const auto& c : cases) {
    engine::Random::Script({c.v});
    EXPECT_EQ(list.Get(), c.expected) << "v = " << c.v;
  }
}

TEST_F(WeightListTest, ZeroWeightsAreNeverDrawnAndEmptyListsGiveTheDefault) {
  WeightList<std::string> list;
  list.defaultValue = "none";
  EXPECT_EQ(list.Get(), "none");
  list.Add("zero", 0);
  list.Add("one", 1);
  list.Add("zero-too", 0);
  // The two ends are the risky draws: 0.0 meets the leading zero weight and 1.0 the trailing one.
  for (float v : {0.0f, 0.5f, 1.0f}) {
    engine::Random::Script({v});
    EXPECT_EQ(list.Get(), "one");
  }
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Get(), "none");
}

TEST_F(WeightListTest, AddingAgainReplacesTheWeightInPlace) {
  WeightList<std::string> list;
  list.Add("a", 3);
  list.Add("b", 1);
  list.Add("a", 4);
  EXPECT_EQ(list.Count(), 2);
  engine::Random::Script({0.0f});
  EXPECT_EQ(list.Get(), "a");  // still first in the walk
  // The sum is 4 + 1; adding the new weight on top of the old one would have given 8.
  EXPECT_FLOAT_EQ(list.weightSum, 5.0f);
  list.Remove("absent");
  EXPECT_TRUE(list.dirty);
  // The draw works the sum out again after the list was marked dirty.
  list.Get();
  EXPECT_FLOAT_EQ(list.weightSum, 5.0f);
}

TEST_F(WeightListTest, GetRemoveYieldsEachItemOncePerCycleAndRefills) {
  // Whole weights; weights whose running sum leaves a float residue once all are drawn; and a
  // weight too small to change the sum of the others.
  const std::vector<std::vector<float>> tables = {{1, 2, 3}, {0.1f, 0.2f, 0.3f}, {0.7f, 0.1f, 0.3f}, {1e8f, 1}};
  for (const auto& weights : tables) {
    WeightList<std::string> list;
    list.defaultValue = "none";
    for (size_t i = 0; i < weights.size(); ++i) list.Add(std::to_string(i), weights[i]);
    for (int cycle = 0; cycle < 4; ++cycle) {
      std::set<std::string> seen;
      // The set drops repeats, so its size matches the number of weights only if no item came out
      // twice in the cycle.
      for (size_t i = 0; i < weights.size(); ++i) seen.insert(list.GetRemove());
      EXPECT_EQ(seen.size(), weights.size()) << "weights from " << weights[0] << ", cycle " << cycle;
      EXPECT_EQ(seen.count("none"), 0u);
      EXPECT_EQ(list.Count(), static_cast<int>(weights.size()));
    }
  }
  WeightList<std::string> empty;
  EXPECT_EQ(empty.GetRemove(), "");
  EXPECT_TRUE(empty.IsEmpty());
}

TEST_F(WeightListTest, NullItemsAreRefused) {
  WeightList<std::shared_ptr<int>> list;
  EXPECT_THROW(list.Add(nullptr, 1), std::invalid_argument);
  // The refusal must come before anything is stored.
  EXPECT_TRUE(list.IsEmpty());
}

}  // namespace
