/*
 * Checks the random source for repeatable sequences, bounds, even spread and scripted values.
 * Random is reached through static calls but its state belongs to the current world, so the
 * fixture holds one for the length of each test. Tests that depend on particular draws seed first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"

using engine::Random;

namespace {

// The source is the world's.
class RandomTest : public ::testing::Test {
  engine::World world_;
};

// Seeds on every call, so two calls with the same seed can be compared whatever was drawn before.
std::vector<float> Draws(uint32_t seed, int n) {
  Random::Seed(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::value());
  return out;
}

TEST_F(RandomTest, ASeedGivesItsOwnSequenceAgain) {
  EXPECT_EQ(Draws(7, 64), Draws(7, 64));
  EXPECT_NE(Draws(7, 64), Draws(8, 64));
}

TEST_F(RandomTest, DrawsStayInTheirRangesAndSpreadEvenly) {
  Random::Seed(1);
  double sum = 0.0;
  constexpr int kDraws = 60000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    // The float range may return its upper end, while the integer range below excludes it.
    const float f = Random::Range(-2.5f, 4.0f);
    ASSERT_GE(f, -2.5f);
    ASSERT_LE(f, 4.0f);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);

  std::vector<int> counts(6, 0);
  for (int i = 0; i < kDraws; ++i) {
    const int k = Random::Range(10, 16);
    ASSERT_GE(k, 10);
    ASSERT_LT(k, 16);
    ++counts[static_cast<size_t>(k - 10)];
  }
  // Each of the six values is expected 10000 times, give or take 1000.
  for (int c : counts) EXPECT_NEAR(c, kDraws / 6, kDraws / 60);

  bool low = false, high = false;
  for (int i = 0; i < 200; ++i) {
    // This span does not fit in an int, so a width computed in int would overflow; seeing both
    // signs shows the draws are not stuck in one half.
    const int k = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(k, INT_MAX);
    (k < 0 ? low : high) = true;
  }
  EXPECT_TRUE(low && high);
}

TEST_F(RandomTest, EmptyAndSingleRangesGiveTheirMinimum) {
  struct Case {
    int min, maxExclusive;
  };
  // In order: empty, reversed, a single value, and reversed across the full int span.
  for (const Case c : {Case{5, 5}, Case{3, -2}, Case{0, 1}, Case{INT_MAX, INT_MIN}}) {
    EXPECT_EQ(Random::Range(c.min, c.maxExclusive), c.min) << c.min << ".." << c.maxExclusive;
  }
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGenerator) {
  Random::Seed(3);
  Random::Script({0.25f, 0.999f, 1.0f});
  EXPECT_EQ(Random::value(), 0.25f);
  EXPECT_EQ(Random::Range(0, 4), 3);  // 0.999 of the span, not past its end
  EXPECT_EQ(Random::Range(0, 4), 3);  // 1.0 also lands on the last
  const float next = Random::value();
  EXPECT_GE(next, 0.0f);
  EXPECT_LE(next, 1.0f);
  Random::Seed(3);  // seeding drops a script
}

}  // namespace
