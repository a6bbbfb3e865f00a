#include <gtest/gtest.h>

#include "Engine/Platform/RecordingVibration.h"
#include "UI/Common/Script/VibratorHelper.h"

namespace {

// Installs a recording vibration service and puts the process's service and switch back on every
// way out of a test, a failed assertion included.
class VibratorHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto recorder = std::make_unique<engine::RecordingVibration>();
    calls = recorder.get();
    previous_ = engine::Vibration::Use(std::move(recorder));
  }
  void TearDown() override {
    engine::Vibration::Use(std::move(previous_));
    VibratorHelper::enable = enableBefore_;
  }
  engine::RecordingVibration* calls = nullptr;

 private:
  std::unique_ptr<engine::Vibration> previous_;
  bool enableBefore_ = VibratorHelper::enable;
};

TEST_F(VibratorHelperTest, BuzzesOnlyWhileTheSwitchIsOn) {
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
}

}  // namespace
