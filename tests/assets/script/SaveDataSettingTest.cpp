// The settings record: its file form and what applying it does to the mixer and the buzzes.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "Engine/Core/Log.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/SaveDataSetting.h"
#include "UI/Common/Script/VibratorHelper.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::SaveDataHelper;

// Gives each test the running game's mixer, which is where applied volumes can be read back. The
// pointer is borrowed from the audio manager and must not be deleted here.
class SaveDataSettingTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Quilmar::GameManager::Touch();
    mixer = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer.get();
    // A fatal failure in SetUp keeps the test body from running, so no test follows a null mixer.
    ASSERT_NE(mixer, nullptr);
  }
  float Parameter(const char* name) const {
    // No test expects 12345, so a parameter that could not be read does not pass for a volume.
    float value = 12345.0f;
    EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
    return value;
  }
  engine::AudioMixer* mixer = nullptr;
};

}  // namespace

TEST_F(SaveDataSettingTest, NewSettingsAreFullVolumeWithBuzzesAndApplyAtOnce) {
  // Everything is first moved away from the expected values. Otherwise a mixer already at 0 would
  // hide that the new record was never applied.
  mixer->SetFloat("MusicVolume", -30.0f);
  mixer->SetFloat("SoundEffectVolume", -30.0f);
  VibratorHelper::enable = false;
  const auto setting = SaveDataHelper::NewSave<SaveDataSetting>();
  EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
  EXPECT_EQ(Parameter("SoundEffectVolume"), 0.0f);
  EXPECT_TRUE(VibratorHelper::enable);
  SaveDataHelper::Save(*setting, "setting");
  EXPECT_EQ(ReadFile("setting"), R"({"volumeOfMusic":0.0,"volumeOfSfx":0.0,"vibrate":true})");
}

TEST_F(SaveDataSettingTest, AFileSetsTheMixerAndTheSwitchWhenRead) {
  struct Case {
    const char* file;
    float music, sfx;
    bool vibrate;
  };
  const float silent = -std::numeric_limits<float>::infinity();
  // The second file has no "vibrate", which then reads as true. The third holds silence, an
  // infinite negative volume written as a string.
  const Case cases[] = {
      {R"({"volumeOfMusic":-20.0,"volumeOfSfx":-80.0,"vibrate":false})", -20.0f, -80.0f, false},
      {R"({"volumeOfMusic":-6.5,"volumeOfSfx":-1.0})", -6.5f, -1.0f, true},
      {R"({"volumeOfMusic":"-Infinity","volumeOfSfx":0.0,"vibrate":true})", silent, 0.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Set to the opposite of the expected value, so the load itself has to switch it. The switch
    // is static and would otherwise keep what the case before left.
    VibratorHelper::enable = !c.vibrate;
    WriteFile("setting", c.file);
    const auto setting = SaveDataHelper::Load<SaveDataSetting>("setting");
    EXPECT_EQ(setting->volumeOfMusic, c.music);
    EXPECT_EQ(setting->volumeOfSfx, c.sfx);
    EXPECT_EQ(setting->vibrate, c.vibrate);
    EXPECT_EQ(Parameter("MusicVolume"), c.music);
    EXPECT_EQ(Parameter("SoundEffectVolume"), c.sfx);
    EXPECT_EQ(VibratorHelper::enable, c.vibrate);
  }
}

TEST_F(SaveDataSettingTest, SilenceIsWrittenAsMinusInfinityAndReadsBack) {
  SaveDataSetting setting;
  setting.volumeOfMusic = -std::numeric_limits<float>::infinity();
  setting.volumeOfSfx = -12.25f;
  setting.vibrate = false;
  SaveDataHelper::Save(setting, "setting");
  const std::string text = ReadFile("setting");
  // JSON has no number for infinity, so it is written as a string, while the finite volume beside
  // it stays a number.
  EXPECT_EQ(text, R"({"volumeOfMusic":"-Infinity","volumeOfSfx":-12.25,"vibrate":false})");
  const auto loaded = SaveDataHelper::Load<SaveDataSetting>("setting");
  EXPECT_EQ(loaded->volumeOfMusic, -std::numeric_limits<float>::infinity());
  SaveDataHelper::Save(*loaded, "setting");
  EXPECT_EQ(ReadFile("setting"), text);
}

TEST_F(SaveDataSettingTest, ANaNVolumeInAHandEditedFileBecomesFullVolumeWithAnError) {
  WriteFile("setting", R"({"volumeOfMusic":"NaN","volumeOfSfx":-3.0,"vibrate":false})");
  const auto setting = SaveDataHelper::Load<SaveDataSetting>("setting");
  EXPECT_EQ(setting->volumeOfMusic, 0.0f);
  EXPECT_EQ(setting->volumeOfSfx, -3.0f);
  EXPECT_FALSE(setting->vibrate);
  EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
  EXPECT_EQ(Parameter("SoundEffectVolume"), -3.0f);
  EXPECT_TRUE(engine::Log::Contains("setting: volumeOfMusic was NaN in the file; it is now 0", engine::LogLevel::Error))
      << LogText();
  // The volume is mended before it is applied: the mixer reads 0, and no complaint about a NaN is
  // logged.
  EXPECT_FALSE(engine::Log::Contains("cannot be NaN", engine::LogLevel::Error)) << LogText();
  // Saving writes the mended 0.0, so the next load finds nothing left to mend.
  SaveDataHelper::Save(*setting, "setting");
  EXPECT_EQ(ReadFile("setting"), R"({"volumeOfMusic":0.0,"volumeOfSfx":-3.0,"vibrate":false})");
}
