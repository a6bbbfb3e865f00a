// The main road through the menus with the real templates: settings from the main menu, a
// volume change, the save reset in the popup, and the exit button.
#include <cmath>

#include "Engine/Json/JsonSerializer.h"
#include "Engine/Platform/Application.h"
#include "GameData/_Script/DynamicData/Item.h"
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

// Late in a game: every cat, text and item, fast cats and a full purse; the play screen's
// timers mid-way and a completion sound just played as the player goes back to the menu.
TEST_F(MainMenuFlowTest, AResetFromALateGameStartsTheNextPlayFromTheNewRecordAlone) {
  Play();
  for (const char* key : {"阿橘", "奶糖", "煤球"}) Hire(key)->charPerSecond = 600.0f;
  for (int i = 0; i < 44; ++i) Own("呼噜");
  for (const auto& [key, data] : ItemData::datas()) player().items.push_back(Item::CreateItem(*data));
  player().catCoins = engine::BigInteger(1) << 100;
  hud->RandomHint();
  Frames(90);
  ASSERT_EQ(hud->textHint->text(), UI_HUD::HINT_ALL_UNLOCKED);
  ASSERT_TRUE(hud->shopCatHint->activeSelf());
  const TextTemplate& text = *player().textTemplate;
  for (char16_t ch : text.template_.substr(static_cast<size_t>(text.typingIndex))) hud->TypeIn(glm::vec3(0.0f), ch);
  Press(ScreenPoint(Part("UI_HUD", "Desk/ExitToMain")));
  ASSERT_GE(Playing("完成"), 1) << "a completion just sounded";
  Release();
  Frames(20);
  ASSERT_FALSE(hud->gameObject()->activeSelf());
  ASSERT_GT(hud->queuedCount(), 100u) << "the cats typed while the play screen closed";

  Click("UI_Mainmenu", "Panel/Buttons/Setting");
  Click("UI_Setting", "Panel/Buttons/Reset");
  Click("UI_Popup", "Panel/Buttons/Button1");
  EXPECT_EQ(hud->queuedCount(), 0u) << "the old cats' letters went with the old game";
  Click("UI_Setting", "Panel/Buttons/Close");

  // The first text of the new game, bought before the start, completes with the first letter.
  Own("呼噜");
  hud->TypeIn(glm::vec3(0.0f), u'Q');
  engine::Log::StartCapture();
  Press(ScreenPoint(Part("UI_Mainmenu", "Panel/Buttons/StartGame")));
  Release();  // the click shows the play screen, and its first showing frame runs
  ASSERT_TRUE(hud->showing());
  EXPECT_EQ(PlayerSaves(), 1) << "the auto-save starts as on a first show";
  EXPECT_NE(ReadFile("player").find("\"catCoins\":0,\"cats\":[]"), std::string::npos) << ReadFile("player");
  EXPECT_EQ(player().catCoins, engine::BigInteger(2)) << "the letter and the empty text's worth, nothing else";
  EXPECT_EQ(Playing("完成"), 1) << "the completion sound's cooldown starts afresh";
  EXPECT_NE(hud->textHint->text(), UI_HUD::HINT_ALL_UNLOCKED) << "a hint line picked at once";
  EXPECT_FALSE(hud->shopCatHint->activeSelf()) << "the badges checked at once";
  EXPECT_FALSE(hud->shopCat->activeSelf());
  EXPECT_FALSE(hud->shopTemplate->activeSelf());
  EXPECT_EQ(player().time.hour, 6);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
