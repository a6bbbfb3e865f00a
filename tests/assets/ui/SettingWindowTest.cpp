// The settings window: the decibel conversion both ways, what a show leaves alone, where the
// reset button shows, a slider at 0, and "取消" in the reset dialog.
#include <cmath>
#include <limits>

#include "Engine/Json/JsonSerializer.h"
#include "Runtime/Common/SaveData.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "UI/Setting/Script/UI_Setting.h"
#include "assets/ui/GameScreens.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

class SettingWindowTest : public screens_test::GameScreens {
 protected:
  UI_Setting& Open() {
    UI_Setting* window = windows().GetWindow<UI_Setting>("UI_Setting");
    EXPECT_NE(window, nullptr);
    window->Show();
    Frames(20);
    return *window;
  }
  std::string Record() const {
    return engine::Serialize(*controller()->saveSetting, Quilmar::SaveDataHelper::SerializerSettings());
  }
};

TEST_F(SettingWindowTest, SlidersAreGainsAndTheRecordDecibelsBothWays) {
  StartGame();
  UI_Setting& window = Open();
  SaveDataSetting& record = *controller()->saveSetting;
  // Both ways in single precision, pinned exactly: where marked, a conversion in double
  // precision gives another float.
  struct Case {
    float gain, decibels, shownGain;
  };
  for (const Case c : {
           Case{1.0f, 0.0f, 1.0f},
           Case{0.9f, -0.915150106f, 0.9f},          // double: -0.915150046
           Case{0.75f, -2.49877501f, 0.75f},         // double: -2.49877477
           Case{0.5f, -6.02060032f, 0.49999997f},    // double: -6.02059984
           Case{0.25f, -12.0412006f, 0.249999985f},  // double: -12.0411997; shown 0.24999997
           Case{0.1f, -20.0f, 0.1f},
           Case{0.05f, -26.0206013f, 0.0499999933f},  // double: -26.0205994
           Case{0.0f, -kInf, 0.0f},
       }) {
    SCOPED_TRACE(c.gain);
    window.sliderMusicVolume->SetValue(c.gain);
    window.sliderSFXVolume->SetValue(c.gain);
    EXPECT_EQ(record.volumeOfMusic, c.decibels);
    EXPECT_EQ(record.volumeOfSfx, c.decibels);
    EXPECT_EQ(Parameter("MusicVolume"), record.volumeOfMusic);
    EXPECT_EQ(Parameter("SoundEffectVolume"), record.volumeOfSfx);
    // Shown again, the window reads the sliders back from the decibels.
    window.Hide(false);
    window.sliderMusicVolume->SetValueWithoutNotify(0.77f);
    window.Show(false);
    EXPECT_EQ(window.sliderMusicVolume->value(), c.shownGain);
    EXPECT_EQ(window.sliderSFXVolume->value(), c.shownGain);
  }
}

TEST_F(SettingWindowTest, ASliderAtZeroSilencesItsGroupAndIsWrittenAsMinusInfinity) {
  StartGame();
  UI_Setting& window = Open();
  // Dragged all the way to the left end of the track, and beyond.
  Press(ScreenPoint(Part("UI_Setting", "Panel/Sfx/Slider/HandleArea"), {0.3f, 0.5f}));
  engine::InputState::SimulatePointerMove(ScreenPoint(Part("UI_Setting", "Panel/Sfx/Slider"), {-0.2f, 0.5f}));
  Frames(1);
  Release();
  EXPECT_EQ(window.sliderSFXVolume->value(), 0.0f);
  EXPECT_EQ(controller()->saveSetting->volumeOfSfx, -kInf);
  EXPECT_EQ(Parameter("SoundEffectVolume"), -kInf);
  EXPECT_EQ(engine::AudioMixer::DecibelsToGain(Parameter("SoundEffectVolume")), 0.0f);
  EXPECT_EQ(Parameter("MusicVolume"), 0.0f);

  window.Hide();
  Frames(20);
  EXPECT_EQ(ReadFile("setting"), R"({"volumeOfMusic":0.0,"volumeOfSfx":"-Infinity","vibrate":true})");
  window.sliderSFXVolume->SetValueWithoutNotify(1.0f);
  window.Show();
  EXPECT_EQ(window.sliderSFXVolume->value(), 0.0f);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();

  // The next start reads silence back.
  auto again = Quilmar::SaveDataHelper::Load<SaveDataSetting>("setting");
  EXPECT_EQ(again->volumeOfSfx, -kInf);
}

TEST_F(SettingWindowTest, AShowReadsTheRecordAndChangesNothing) {
  StartGame();
  SaveDataSetting& record = *controller()->saveSetting;
  record.volumeOfMusic = -20.0f;
  record.volumeOfSfx = -80.0f;
  record.vibrate = false;
  const std::string before = Record();
  // Had the show applied the record, these would move.
  mixer().SetFloat("MusicVolume", -33.0f);
  VibratorHelper::enable = true;

  UI_Setting& window = Open();
  EXPECT_NEAR(window.sliderMusicVolume->value(), 0.1f, 1e-6f);
  EXPECT_NEAR(window.sliderSFXVolume->value(), 1e-4f, 1e-9f);
  EXPECT_FALSE(window.toggleVibrate->isOn());
  EXPECT_EQ(Record(), before);
  EXPECT_EQ(Parameter("MusicVolume"), -33.0f);
  EXPECT_TRUE(VibratorHelper::enable);

  // The toggle applies at once, without closing the window: the switch follows it both ways.
  VibratorHelper::enable = false;  // as the record, applied at start, left it
  Click("UI_Setting", "Panel/Vibrate/Toggle");
  EXPECT_TRUE(window.toggleVibrate->isOn());
  EXPECT_TRUE(record.vibrate);
  EXPECT_TRUE(VibratorHelper::enable);
  EXPECT_NEAR(Parameter("MusicVolume"), -20.0f, 1e-4f);
  Click("UI_Setting", "Panel/Vibrate/Toggle");
  EXPECT_FALSE(window.toggleVibrate->isOn());
  EXPECT_FALSE(record.vibrate);
  EXPECT_FALSE(VibratorHelper::enable);
}

TEST_F(SettingWindowTest, TheResetButtonShowsOnlyOverTheMainMenu) {
  StartGame();
  auto* menu = windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
  menu->Hide(false);  // as when the play screen has taken over
  UI_Setting& window = Open();
  EXPECT_FALSE(window.btnReset->gameObject()->activeSelf());
  window.Hide(false);
  menu->Show(false);
  window.Show(false);
  EXPECT_TRUE(window.btnReset->gameObject()->activeSelf());
}

TEST_F(SettingWindowTest, CancelInTheResetDialogOnlyClosesIt) {
  StartGame();
  controller()->savePlayer->catCoins = 42;
  Open();
  Click("UI_Setting", "Panel/Buttons/Reset");
  auto* popup = windows().GetWindow<UI_Popup>("UI_Popup");
  ASSERT_TRUE(popup->showing());
  Click("UI_Popup", "Panel/Buttons/Button2");
  EXPECT_FALSE(popup->showing());
  EXPECT_EQ(controller()->savePlayer->catCoins, 42);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
