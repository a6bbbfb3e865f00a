/*
 * Checks that the static VibratorHelper switch decides whether a buzz reaches the vibration
 * service, and that the switch belongs to the current world and not to the process.
 */
#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/Platform/RecordingVibration.h"
#include "UI/Common/Script/VibratorHelper.h"

namespace {

// A world of its own with a recording vibration service; both go with the world.
class VibratorHelperTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, because Use takes the recorder over and the tests
  // still read its calls.
  void SetUp() override {
    auto recorder = std::make_unique<engine::RecordingVibration>();
    calls = recorder.get();
    engine::Vibration::Use(std::move(recorder));
  }
  engine::World world;
  engine::RecordingVibration* calls = nullptr;
};

TEST_F(VibratorHelperTest, BuzzesOnlyWhileTheSwitchIsOn) {
  VibratorHelper::enable = false;
  VibratorHelper::Vibrate();
  EXPECT_TRUE(calls->calls().empty());
  VibratorHelper::enable = true;
  VibratorHelper::Vibrate();
  VibratorHelper::Vibrate();
  // Ends the test on a wrong count, since the lines below index the list.
  ASSERT_EQ(calls->calls().size(), 2u);
  EXPECT_FLOAT_EQ(calls->calls()[0].duration, 0.05f);
  EXPECT_FLOAT_EQ(calls->calls()[0].intensity, 0.05f);
  EXPECT_FLOAT_EQ(calls->calls()[0].sharpness, 0.1f);
}

TEST(VibratorHelperWorlds, TheSwitchIsTheWorldsAndANewWorldStartsWithBuzzesOn) {
  {
    // The inner scope ends this world, its switch still off, before the second is made.
    engine::World first;
    VibratorHelper::enable = false;
    EXPECT_FALSE(VibratorHelper::enable);
  }
  engine::World second;
  EXPECT_TRUE(VibratorHelper::enable);
}

}  // namespace
