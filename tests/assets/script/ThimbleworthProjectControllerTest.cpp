// The game's start-up from the first scene: the controller, its two records, the settings applied
// before the main menu is asked for, and what a quit from outside and an unreadable save do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Json/JsonSerializer.h"
#include "Engine/Platform/Application.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/VibratorHelper.h"
#include "support/FaultyFiles.h"
#include "support/NewGameFiles.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Quilmar::GameManager;
using Quilmar::SaveDataHelper;

using testing_support::kNewPlayer;
using testing_support::kNewSetting;

using testing_support::FaultyFiles;

class ControllerTest : public testing_support::TestWorld {
 protected:
  ThimbleworthProjectController* Controller() const {
    return GameManager::instance()->GetController<ThimbleworthProjectController>();
  }
  size_t FilesInDataDir() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator()));
  }
  void ExpectStartUpStopsOnUnreadable(const std::string& name);
  float Parameter(const char* name) const {
    float value = 12345.0f;
    Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer->GetFloat(name, value);
    return value;
  }
};

}  // namespace

TEST_F(ControllerTest, FirstRunStartsANewGameWritesNothingAndSavesBothFilesOnQuit) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main")) << LogText();
  // The scene's toucher brought the framework up; the launcher starts with the first frame.
  EXPECT_EQ(Controller(), nullptr);
  auto& mixer = *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer;
  mixer.SetFloat("MusicVolume", -40.0f);
  mixer.SetFloat("SoundEffectVolume", -40.0f);
  VibratorHelper::enable = false;

  Frames(1);
  ThimbleworthProjectController* controller = Controller();
  ASSERT_NE(controller, nullptr) << LogText();
  EXPECT_EQ(GameManager::instance()->gameControllers.size(), 1u);
  EXPECT_TRUE(controller->running);
  ASSERT_TRUE(controller->savePlayer && controller->saveSetting);
  const auto& settings = SaveDataHelper::SerializerSettings();
  EXPECT_EQ(engine::Serialize(*controller->savePlayer, settings), kNewPlayer);
  EXPECT_EQ(engine::Serialize(*controller->saveSetting, settings), kNewSetting);
  EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
  EXPECT_EQ(Parameter("SoundEffectVolume"), 0.0f);
  EXPECT_TRUE(VibratorHelper::enable);
  // Loaded "player", then "setting", then asked for the main menu.
  const int player = LineOf("新建存档: " + (dataDir() / "player").string());
  const int setting = LineOf("新建存档: " + (dataDir() / "setting").string());
  EXPECT_TRUE(player >= 0 && player < setting) << LogText();
  auto* menu = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow("UI_Mainmenu");
  ASSERT_NE(menu, nullptr) << LogText();
  EXPECT_TRUE(menu->showing());
  EXPECT_EQ(FilesInDataDir(), 0u) << "a new record is not written by being created";

  Frames(5);
  EXPECT_EQ(Controller(), controller) << "the same controller on every call";
  EXPECT_EQ(FilesInDataDir(), 0u);

  // Closing the window: player, then setting, then the loop ends.
  engine::Log::StartCapture();
  EXPECT_TRUE(engine::Application::RequestQuit());
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(engine::Application::failure().empty());
  EXPECT_EQ(ReadFile("player"), kNewPlayer);
  EXPECT_EQ(ReadFile("setting"), kNewSetting);
  const int savedPlayer = LineOf("保存存档: " + (dataDir() / "player").string());
  const int savedSetting = LineOf("保存存档: " + (dataDir() / "setting").string());
  EXPECT_TRUE(savedPlayer >= 0 && savedPlayer < savedSetting) << LogText();
}

TEST_F(ControllerTest, WithoutAToucherTheControllersOwnStartBringsUpTheFrameworkBeforeTheRecordsLoad) {
  UseContent(
      {{"Scenes/Bare.json",
        R"({"$type":"Scene","roots":[{"name":"Launcher","components":[{"$type":"ThimbleworthProjectLauncher"}]}]})"}},
      true);
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare")) << LogText();
  EXPECT_FALSE(Quilmar::MonoSingleton<Quilmar::CoreController>::instance());
  VibratorHelper::enable = false;
  Frames(1);
  // Applying the new settings needed the core object's mixer: it was there by then.
  ThimbleworthProjectController* controller = Controller();
  ASSERT_NE(controller, nullptr) << LogText();
  ASSERT_TRUE(controller->savePlayer && controller->saveSetting);
  EXPECT_TRUE(VibratorHelper::enable);
  EXPECT_EQ(Parameter("MusicVolume"), 0.0f);
  // The main menu opens with its animation: still opening, it takes no input yet.
  auto* menu = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow("UI_Mainmenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->showing());
  EXPECT_FALSE(menu->canvasGroup->blocksRaycasts);
  Frames(30);
  EXPECT_TRUE(menu->canvasGroup->blocksRaycasts);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(ControllerTest, ReadsTheSavedFilesAndResetsThePlayerInMemoryOnly) {
  const std::string played =
      R"({"time":{"hour":9,"minute":30,"second":1.5,"normalize":0.39585648},"catCoins":18446744073709551617,)"
      R"("cats":[],"items":[],"textTemplate":{"templateKeys":["呼噜"],"template":"HULU","typingIndex":1},)"
      R"("shopTextUnlocked":true,"shopCatUnlocked":false,"shopItemUnlocked":false})";
  WriteFile("player", played);
  WriteFile("setting", R"({"volumeOfMusic":-20.0,"volumeOfSfx":"-Infinity","vibrate":false})");
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  Frames(1);
  ThimbleworthProjectController* controller = Controller();
  ASSERT_NE(controller, nullptr) << LogText();
  EXPECT_EQ(controller->savePlayer->catCoins, engine::BigInteger("18446744073709551617"));
  EXPECT_EQ(Parameter("MusicVolume"), -20.0f);
  EXPECT_EQ(Parameter("SoundEffectVolume"), -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(VibratorHelper::enable);

  const SaveDataPlayer* record = controller->savePlayer.get();
  controller->ResetPlayerSave();
  EXPECT_EQ(controller->savePlayer.get(), record);
  EXPECT_EQ(ReadFile("player"), played) << "a reset writes nothing";
  controller->SaveGame();
  EXPECT_EQ(ReadFile("player"), kNewPlayer);
}

// A save that is there but cannot be read must not be replaced by a new game: the run stops
// before anything is written, naming the file and the reason.
void ControllerTest::ExpectStartUpStopsOnUnreadable(const std::string& name) {
  WriteFile("player", kNewPlayer);
  WriteFile("setting", R"({"volumeOfMusic":-3.0,"volumeOfSfx":0.0,"vibrate":true})");
  const std::string playerBefore = ReadFile("player"), settingBefore = ReadFile("setting");
  auto files = std::make_unique<FaultyFiles>();
  files->failReadOf = dataDir() / name;
  engine::FileService::Use(std::move(files));

  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  Frames(1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  const std::string& failure = engine::Application::failure();
  EXPECT_NE(failure.find((dataDir() / name).string()), std::string::npos) << failure;
  EXPECT_NE(failure.find(std::make_error_code(std::errc::io_error).message()), std::string::npos) << failure;
  EXPECT_TRUE(engine::Log::Contains(failure, engine::LogLevel::Error)) << LogText();
  EXPECT_EQ(Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->dicWindows.Find("UI_Mainmenu"),
            nullptr)
      << "the main menu is never asked for";
  EXPECT_EQ(Controller(), nullptr) << "no controller without its records";

  // Whatever asks the game to quit now, nothing is written.
  engine::Application::RequestQuit();
  EXPECT_EQ(ReadFile("player"), playerBefore);
  EXPECT_EQ(ReadFile("setting"), settingBefore);
  EXPECT_EQ(FilesInDataDir(), 2u) << "no copy, no temporary file";
}

TEST_F(ControllerTest, AnUnreadablePlayerSaveStopsTheStartUpAndIsLeftAlone) {
  ExpectStartUpStopsOnUnreadable("player");
}

TEST_F(ControllerTest, AnUnreadableSettingSaveStopsTheStartUpAndIsLeftAlone) {
  ExpectStartUpStopsOnUnreadable("setting");
}

// A full disk when the player's save cannot be read: its copy cannot be kept whole, so no new
// game may be started over it. The start stops as for a file the disk will not give back, the
// file stays as it was and nothing else is written, not even part of a copy.
TEST_F(ControllerTest, AnUnreadablePlayerSaveOnAFullDiskStopsTheStartUpAndIsLeftAlone) {
  const std::string broken = R"({"catCoins":123456789,"cats":[{"catKey":"阿橘",)";
  WriteFile("player", broken);
  auto files = std::make_unique<FaultyFiles>();
  files->refuseWrites = std::errc::no_space_on_device;
  engine::FileService::Use(std::move(files));

  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  Frames(1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_TRUE(engine::Application::endsInError());
  const std::string& failure = engine::Application::failure();
  EXPECT_EQ(failure.rfind("存档无法读取，也无法保留它的副本，游戏已停止，存档未被改动: ", 0), 0u) << failure;
  EXPECT_NE(failure.find((dataDir() / "player").string()), std::string::npos) << failure;
  EXPECT_NE(failure.find(std::make_error_code(std::errc::no_space_on_device).message()), std::string::npos) << failure;
  EXPECT_EQ(Controller(), nullptr) << "no controller without its records";
  EXPECT_FALSE(engine::Log::Contains("新建存档", engine::LogLevel::Info)) << LogText();

  engine::Application::RequestQuit();
  EXPECT_EQ(ReadFile("player"), broken);
  EXPECT_EQ(FilesInDataDir(), 1u) << "no copy, no part of one, no setting";
}
