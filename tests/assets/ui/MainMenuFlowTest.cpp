// The main road through the menus with the real templates: settings from the main menu, a
// volume change, the save reset in the popup, and the exit button.
#include <cmath>

#include "Engine/Json/JsonSerializer.h"
#include "Runtime/Common/SaveData.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "UI/Setting/Script/UI_Setting.h"
#include "assets/ui/GameScreens.h"

namespace {

using MainMenuFlowTest = screens_test::GameScreens;
using screens_test::kNewPlayer;
using screens_test::kNewSetting;

TEST_F(MainMenuFlowTest, SettingsVolumeResetAndExitThroughThePointer) {
  StartGame();
  ThimbleworthProjectController& game = *controller();
  auto* menu = windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->showing());

  Click("UI_Mainmenu", "Panel/Buttons/Setting");
  auto* setting = windows().GetWindow<UI_Setting>("UI_Setting");
  ASSERT_NE(setting, nullptr);
  EXPECT_TRUE(setting->showing());
  EXPECT_TRUE(setting->btnReset->gameObject()->activeInHierarchy()) << "opened over the main menu";
  // The window's first request hid it once, which wrote the settings.
  EXPECT_EQ(ReadFile("setting"), kNewSetting);
  EXPECT_FLOAT_EQ(setting->sliderMusicVolume->value(), 1.0f);

  // Half way along the music track: the mixer follows within the press, the disk does not.
  Press(ScreenPoint(Part("UI_Setting", "Panel/Music/Slider/HandleArea")));
  EXPECT_NEAR(setting->sliderMusicVolume->value(), 0.5f, 1e-3f);
  EXPECT_NEAR(game.saveSetting->volumeOfMusic, -6.02f, 0.02f);
  EXPECT_NEAR(Parameter("MusicVolume"), -6.02f, 0.02f);
  EXPECT_EQ(Parameter("SoundEffectVolume"), 0.0f);
  Release();
  EXPECT_EQ(ReadFile("setting"), kNewSetting);

  Click("UI_Setting", "Panel/Buttons/Close");
  EXPECT_FALSE(setting->showing());
  const std::string written = ReadFile("setting");
  EXPECT_EQ(written, engine::Serialize(*game.saveSetting, Quilmar::SaveDataHelper::SerializerSettings()));
  EXPECT_NE(written.find("\"volumeOfMusic\":-6.0"), std::string::npos) << written;

  // Some progress on disk, then the reset through the popup.
  game.savePlayer->catCoins = 777;
  game.savePlayer->time.hour = 21;
  game.SaveGame();
  const std::string progress = ReadFile("player");
  const auto record = game.savePlayer;
  Click("UI_Mainmenu", "Panel/Buttons/Setting");
  Click("UI_Setting", "Panel/Buttons/Reset");
  auto* popup = windows().GetWindow<UI_Popup>("UI_Popup");
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->showing());
  EXPECT_EQ(popup->textTitle->text(), "重置存档");
  EXPECT_EQ(popup->textContex->text(), "是否要重置存档？所有数据将会被删除！并且无法恢复！");
  EXPECT_EQ(popup->textButton1->text(), "确认");
  EXPECT_EQ(popup->textButton2->text(), "取消");
  Click("UI_Popup", "Panel/Buttons/Button1");
  EXPECT_FALSE(popup->showing());
  EXPECT_TRUE(setting->showing()) << "only the popup closed";
  EXPECT_EQ(game.savePlayer, record) << "the same record object";
  EXPECT_EQ(engine::Serialize(*game.savePlayer, Quilmar::SaveDataHelper::SerializerSettings()), kNewPlayer);
  EXPECT_EQ(ReadFile("player"), progress) << "the file keeps the old progress until the next write";
  Click("UI_Setting", "Panel/Buttons/Close");

  // Leaving through the menu: "player", then "setting", then the loop ends.
  engine::Log::StartCapture();
  Press(ScreenPoint(Part("UI_Mainmenu", "Panel/Buttons/Exit")));
  EXPECT_FALSE(engine::Application::IsQuitRequested()) << "a press sounds; the click comes on release";
  Release();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  const int player = LineOf("保存存档: " + (dataDir() / "player").string());
  const int settings = LineOf("保存存档: " + (dataDir() / "setting").string());
  EXPECT_TRUE(player >= 0 && player < settings) << LogText();
  EXPECT_EQ(ReadFile("player"), kNewPlayer);
  EXPECT_EQ(ReadFile("setting"), written);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(MainMenuFlowTest, OneEscapeOverTheResetPopupClosesThePopupAlone) {
  StartGame();
  Click("UI_Mainmenu", "Panel/Buttons/Setting");
  Click("UI_Setting", "Panel/Buttons/Reset");
  auto* setting = windows().GetWindow<UI_Setting>("UI_Setting");
  auto* popup = windows().GetWindow<UI_Popup>("UI_Popup");
  ASSERT_TRUE(setting->showing() && popup->showing());
  const std::string before =
      engine::Serialize(*controller()->savePlayer, Quilmar::SaveDataHelper::SerializerSettings());

  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(2);
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  Frames(20);
  EXPECT_FALSE(popup->showing());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_TRUE(setting->showing()) << "the settings stay under it";
  EXPECT_EQ(windows().stakeWindows.size(), 1u);
  EXPECT_EQ(engine::Serialize(*controller()->savePlayer, Quilmar::SaveDataHelper::SerializerSettings()), before)
      << "going back is no confirmation";

  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(2);
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  Frames(20);
  EXPECT_FALSE(setting->showing()) << "the next press closes the next window";
  EXPECT_TRUE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
