// The main menu's music and its start and credits buttons.
#include "UI/Main/Script/UI_Mainmenu.h"
#include "assets/ui/GameScreens.h"

namespace {

class MainMenuTest : public screens_test::GameScreens {
 protected:
  // The menu's music players that are sounding now.
  static int MusicPlaying() { return Playing("闪耀舞台"); }
};

TEST_F(MainMenuTest, TheMusicPlaysWhileTheMenuShowsAndOnceAtATime) {
  StartGame();
  auto* menu = windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
  EXPECT_EQ(MusicPlaying(), 1);
  menu->Hide();
  EXPECT_EQ(MusicPlaying(), 0) << "stopped as the hide begins";
  Frames(20);
  menu->Show();
  EXPECT_EQ(MusicPlaying(), 1);
  // A show while showing starts the music anew rather than on top of itself.
  menu->Show();
  EXPECT_EQ(MusicPlaying(), 1);
  Frames(300);
  EXPECT_EQ(MusicPlaying(), 1) << "it loops";
}

TEST_F(MainMenuTest, StartLeavesTheMenuForThePlayScreen) {
  StartGame();
  Click("UI_Mainmenu", "Panel/Buttons/StartGame");
  EXPECT_FALSE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_TRUE(windows().GetWindow("UI_HUD")->showing());
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(MainMenuTest, CreditsOpenOverTheMenu) {
  StartGame();
  Click("UI_Mainmenu", "Panel/Buttons/Staff");
  EXPECT_TRUE(windows().GetWindow("UI_Staff")->showing());
  EXPECT_TRUE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
