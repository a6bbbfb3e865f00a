#include <gtest/gtest.h>

#include "Engine/Platform/RecordingVibration.h"
#include "UI/Common/Script/VibratorHelper.h"

namespace {

TEST(VibratorHelperTest, BuzzesOnlyWhileTheSwitchIsOn) {
  auto recorder = std::make_unique<engine::RecordingVibration>();
  auto* calls = recorder.get();
  auto previous = engine::Vibration::Use(std::move(recorder));
  VibratorHelper::enable = false;
  VibratorHelper::Vibrate();
  EXPECT_TRUE(calls->calls().empty());
  VibratorHelper::enable = true;
  VibratorHelper::Vibrate();
  VibratorHelper::Vibrate();
  ASSERT_EQ(calls->calls().size(), 2u);
  EXPECT_FLOAT_EQ(calls->calls()[0].duration, 0.05f);
  EXPECT_FLOAT_EQ(calls->calls()[0].intensity, 0.05f);
  EXPECT_FLOAT_EQ(calls->calls()[0].sharpness, 0.1f);
  engine::Vibration::Use(std::move(previous));
}

}  // namespace
