// Saves that fail, through the file service's faults and the real screens: a full disk or a
// folder that cannot be written when the play screen first opens, at the exit button, at the
// window's close and at a quit from outside, and a data folder taken away while playing. The
// flow never breaks, nothing the player had is lost, and the player is told.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Engine/Json/JsonSerializer.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/Common/SaveData.h"
#include "UI/Common/Script/UI_FloatText.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/Common/Script/UI_SaveNotice.h"
#include "UI/Setting/Script/UI_Setting.h"
#include "assets/ui/GameScreens.h"
#include "support/FaultyFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using screens_test::kNewPlayer;
using screens_test::kNewSetting;

constexpr const char* kPlayed =
    R"({"time":{"hour":9,"minute":0,"second":0.0,"normalize":0.375},"catCoins":777,"cats":[],"items":[],)"
    R"("textTemplate":{"templateKeys":["呼噜"],"template":"HULU","typingIndex":1},"shopTextUnlocked":true,)"
    R"("shopCatUnlocked":true,"shopItemUnlocked":false})";
constexpr const char* kToldFull = "无法保存进度：磁盘空间不足。\n进度仍保留在游戏中，稍后会再次尝试保存。";
constexpr const char* kToldRefused =
    "无法保存进度：没有写入存档文件夹的权限。\n进度仍保留在游戏中，稍后会再次尝试保存。";
constexpr int kNoticeFrames = 9 * 60;  // shown 8 s, faded in half a second

class SaveFailureFlowTest : public screens_test::GameScreens {
 protected:
  void SetUp() override {
    GameScreens::SetUp();
    auto faulty = std::make_unique<testing_support::FaultyFiles>();
    files = faulty.get();
    engine::FileService::Use(std::move(faulty));
  }
  // The notice's words while it shows, else "".
  static std::string Told() {
    UI_SaveNotice* notice = UI_SaveNotice::Showing();
    return notice ? notice->text->text() : "";
  }
  std::vector<std::string> DataFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dataDir())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  UI_Popup& Popup() { return *windows().GetWindow<UI_Popup>("UI_Popup"); }
  // Settings opened and closed over the play screen: a save point of the settings record.
  void SettingsAndBack() {
    Click("UI_HUD", "Desk/Setting");
    Click("UI_Setting", "Panel/Buttons/Close");
  }

  testing_support::FaultyFiles* files = nullptr;
};

TEST_F(SaveFailureFlowTest, AFullDiskAtTheFirstPlayScreenRequestOpensItAndTellsThePlayerOncePerStreak) {
  WriteFile("player", kPlayed);
  StartGame();
  files->refuseWrites = std::errc::no_space_on_device;
  // The play screen's first request saves in its hide step; the screen opens all the same.
  Click("UI_Mainmenu", "Panel/Buttons/StartGame");
  hud = windows().GetWindow<UI_HUD>("UI_HUD");
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->showing());
  EXPECT_FALSE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_EQ(Told(), kToldFull);
  EXPECT_EQ(ReadFile("player"), kPlayed) << "the file keeps what the player had";
  EXPECT_EQ(player().catCoins, 777) << "and so does the record";
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"player"})) << "no half-written file is left";
  EXPECT_TRUE(engine::Log::Contains("存档未能保存，进度仍保留在游戏中", engine::LogLevel::Error)) << LogText();

  // The notice goes; the next failed saves of the streak do not bring it back.
  Frames(kNoticeFrames);
  EXPECT_EQ(Told(), "");
  SettingsAndBack();
  EXPECT_EQ(Told(), "");
  EXPECT_TRUE(hud->showing()) << "the settings closed over the play screen as always";

  // Space again: the next save point writes the record as it is in memory, and a later
  // failure starts a new streak that is told again.
  player().catCoins += 1000;
  files->refuseWrites.reset();
  Click("UI_HUD", "Desk/ExitToMain");
  EXPECT_EQ(Quilmar::SaveDataHelper::LoadWithOutcome<SaveDataPlayer>("player").outcome,
            Quilmar::SaveLoadOutcome::Loaded);
  EXPECT_NE(ReadFile("player").find("\"catCoins\":1777"), std::string::npos) << ReadFile("player");
  files->refuseWrites = std::errc::permission_denied;
  Click("UI_Mainmenu", "Panel/Buttons/Setting");
  Click("UI_Setting", "Panel/Buttons/Close");
  EXPECT_EQ(Told(), kToldRefused);
}

TEST_F(SaveFailureFlowTest, TheNoticeDrawsAboveEveryWindowAndTheFloatingTextsAndTakesNoPointer) {
  Play();
  Press(ScreenPoint(Part("UI_HUD", "Desk/Keyboard/Key_Q")));  // a floating text
  Release();
  Click("UI_HUD", "Desk/Setting");
  Popup().SetContent("a", "b");
  Popup().Show();
  Frames(5);
  UI_SaveNotice::Tell(kToldFull);
  Frames(1);
  auto* canvas = UI_SaveNotice::Showing()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(UI_FloatText::poolRoot(), nullptr);
  const auto& sorted = engine::UISystem::Get().sortedCanvases();
  ASSERT_GE(sorted.size(), 6u) << "the layers, the floating texts and the notice";
  EXPECT_EQ(sorted.back(), canvas) << "drawn last, above all";
  const glm::vec2 middle = ScreenPoint(UI_SaveNotice::Showing()->gameObject());
  engine::GameObject* hit = engine::UISystem::Get().Raycast(engine::UISystem::Get().ScreenToCanvas(middle));
  for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
    EXPECT_NE(t, UI_SaveNotice::Showing()->transform()) << "the notice lets pointers through";
}

TEST_F(SaveFailureFlowTest, TheExitButtonWithAFailedSaveAsksToTryAgainOrQuitAnyway) {
  StartGame();
  Application::SetAttended(true);
  files->refuseWrites = std::errc::permission_denied;
  Click("UI_Mainmenu", "Panel/Buttons/Exit");
  EXPECT_FALSE(Application::IsQuitRequested()) << "the player is asked first";
  ASSERT_TRUE(Popup().showing());
  EXPECT_EQ(Popup().textTitle->text(), "保存失败");
  EXPECT_EQ(Popup().textContex->text(),
            "无法保存进度：没有写入存档文件夹的权限。\n现在退出，上次保存之后的进度会丢失。");
  EXPECT_EQ(Popup().textButton1->text(), "重试");
  EXPECT_EQ(Popup().textButton2->text(), "仍然退出");
  EXPECT_EQ(Told(), "") << "the question tells it; no notice as well";

  // Trying again while the folder still refuses asks again; once it takes the files, it quits.
  Click("UI_Popup", "Panel/Buttons/Button1");
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_TRUE(Popup().showing());
  files->refuseWrites.reset();
  Click("UI_Popup", "Panel/Buttons/Button1");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_FALSE(Application::endsInError());
  EXPECT_EQ(ReadFile("player"), kNewPlayer);
  EXPECT_EQ(ReadFile("setting"), kNewSetting);

  // Quit anyway: the run ends, with a failure status.
  Application::ResetQuitRequest();
  Application::SetAttended(true);
  controller()->savePlayer->catCoins = 5;
  files->refuseWrites = std::errc::no_space_on_device;
  Click("UI_Mainmenu", "Panel/Buttons/Exit");
  Click("UI_Popup", "Panel/Buttons/Button2");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  EXPECT_EQ(ReadFile("player"), kNewPlayer) << "the last good save stays";

  // Nobody at a window (headless): no question, the run ends in error at once.
  Application::ResetQuitRequest();
  Popup().Hide(false);
  Click("UI_Mainmenu", "Panel/Buttons/Exit");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  EXPECT_FALSE(Popup().showing());
}

TEST_F(SaveFailureFlowTest, TheWindowsCloseAsksButAQuitFromOutsideTriesOnceAndEndsInError) {
  Play();
  const std::string saved = ReadFile("player");
  Application::SetAttended(true);
  player().catCoins = 4321;
  files->refuseWrites = std::errc::no_space_on_device;
  EXPECT_FALSE(Application::RequestQuit(true)) << "the window's close: the player is asked";
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_TRUE(Popup().showing());
  Frames(5);
  EXPECT_TRUE(hud->showing()) << "the game goes on under the question";

  // A quit signal meanwhile: one more try, then the run ends in error without asking.
  EXPECT_TRUE(Application::RequestQuit(false));
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  EXPECT_EQ(ReadFile("player"), saved) << "the last good save stays whole";
  EXPECT_EQ(DataFiles(), std::vector<std::string>{"player"}) << "no half-written file is left";
}

TEST_F(SaveFailureFlowTest, ADataFolderTakenAwayWhilePlayingIsMadeAgainAtTheNextSavePoint) {
  Play();
  player().catCoins = 999;
  fs::remove_all(dataDir());
  Click("UI_HUD", "Desk/ExitToMain");
  EXPECT_EQ(Quilmar::SaveDataHelper::LoadWithOutcome<SaveDataPlayer>("player").outcome,
            Quilmar::SaveLoadOutcome::Loaded);
  EXPECT_NE(ReadFile("player").find("\"catCoins\":999"), std::string::npos) << ReadFile("player");
  EXPECT_EQ(Told(), "") << "the save went through";
  EXPECT_TRUE(engine::Log::Contains("made again: " + dataDir().string(), engine::LogLevel::Error)) << LogText();
}

}  // namespace
