#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/Platform/RecordingVibration.h"
#include "Engine/Platform/SdlVibration.h"

using namespace engine;

TEST(Vibration, TheInstalledServiceReceivesEveryCallInOrder) {
  World world;
  Vibration::Use(std::make_unique<RecordingVibration>());
  auto& recorder = static_cast<RecordingVibration&>(Vibration::current());
  Vibration::current().Play(0.05f, 0.05f, 0.1f);
  Vibration::current().Play(0.05f, 0.05f, 0.1f);
  Vibration::current().Play(1.0f, 0.5f, 0.0f);
  ASSERT_EQ(recorder.calls().size(), 3u);
  EXPECT_EQ(recorder.calls()[0].duration, 0.05f);
  EXPECT_EQ(recorder.calls()[0].intensity, 0.05f);
  EXPECT_EQ(recorder.calls()[0].sharpness, 0.1f);
  EXPECT_EQ(recorder.calls()[2].duration, 1.0f);

  Vibration::Use(nullptr);
  Vibration::current().Play(0.05f, 0.05f, 0.1f);  // the do-nothing service is always there
}

TEST(Vibration, SdlHapticsWithoutADeviceDoNothing) {
  // Build machines rarely have a motor; where one exists the first call buzzes for 50 ms.
  SdlVibration vibration;
  vibration.Play(0.05f, 0.05f, 0.1f);
  vibration.Play(0.0f, 1.0f, 1.0f);  // no length: nothing to play, device or not
  EXPECT_EQ(vibration.rumbles(), vibration.hasDevice() ? 1 : 0);
}
