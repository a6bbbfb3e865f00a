// Two games started on one data folder (a second start from the desktop's menu, a second
// terminal): the second says so in the game's words, on standard error and in its window, adds
// only that line to the log and exits with a failure; the first plays on and its progress is
// whole when it quits.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppProcess;
using testing_support::ReadAll;

constexpr const char* kPlayed =
    R"({"time":{"hour":10,"minute":0,"second":0.0,"normalize":0.4166667},"catCoins":1000,)"
    R"("cats":[{"catKey":"阿橘","charPerSecond":40.0,"energy":100.0,"hungry":100.0,"charCharge":0.0,)"
    R"("charCount":0,"accuracy":0.0,"state":0}],"items":[],"textTemplate":{"templateKeys":[],"template":"",)"
    R"("typingIndex":0},"shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":false})";
constexpr const char* kInUse = "存档文件夹正在被另一个运行中的游戏使用";

class DataFolderLockRunTest : public testing_support::TestWorld {
 protected:
  // Every file of the folder but the log, with its bytes.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dataDir()))
      if (e.path().filename() != "thimbleworth.log") files[e.path().filename().string()] = ReadAll(e.path());
    return files;
  }
  fs::path Log() const { return dataDir() / "thimbleworth.log"; }
};

TEST_F(DataFolderLockRunTest, ASecondGameOnTheFolderWritesNothingAndSaysSoWhileTheFirstPlaysOn) {
  WriteFile("player", kPlayed);
  // What killed runs left in the middle of a save; the game that holds the folder removes them.
  WriteFile("player.saving", "{");
  WriteFile("setting.saving-12345", "{");
  AppProcess::Options playing;
  playing.args = {"--headless", "--real-time", "--window", "UI_HUD", "--data-dir", dataDir().string()};
  AppProcess first(playing);
  ASSERT_TRUE(first.started());
  // The play screen saved when it was made and at its first frame; the next save comes a minute
  // later, so the log is still till then.
  const std::string saved = "保存存档: " + (dataDir() / "player").string() + "\n";
  ASSERT_TRUE(AppProcess::WaitFor(Log(), saved + "[info] " + saved)) << ReadAll(Log());
  EXPECT_FALSE(fs::exists(dataDir() / "player.saving"));
  EXPECT_FALSE(fs::exists(dataDir() / "setting.saving-12345"));
  // One that looks like the first game's save in progress: a second start must leave it.
  WriteFile("player.saving-1", "{");

  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "in a window" : "headless");
    const auto before = Folder();
    const std::string logBefore = ReadAll(Log());
    AppProcess::Options options;
    options.args = {"--frames", "30", "--data-dir", dataDir().string()};
    options.err = dataDir().parent_path() / (dataDir().filename().string() + ".err");
    int status;
    if (windowed) {
      options.set = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
      AppProcess second(options);
      // The message waits in the window for the player; a quit signal closes it.
      ASSERT_TRUE(AppProcess::WaitFor(Log(), logBefore + "[error] " + kInUse)) << ReadAll(Log());
      status = second.Stop(SIGTERM);
    } else {
      options.args.push_back("--headless");
      status = AppProcess::Run(options);
    }
    EXPECT_EQ(status, 1);
    const std::string err = ReadAll(options.err);
    fs::remove(options.err);
    EXPECT_NE(err.find(kInUse), std::string::npos) << err;
    EXPECT_NE(err.find("is in use by another running game"), std::string::npos) << err;
    EXPECT_EQ(Folder(), before) << "no save, no temporary file, nothing but its line in the log";
    const std::string added = ReadAll(Log()).substr(logBefore.size());
    EXPECT_EQ(added.find('\n'), added.size() - 1) << "one line:\n" << added;
    EXPECT_EQ(added.rfind(std::string("[error] ") + kInUse, 0), 0u) << added;
  }

  EXPECT_EQ(first.Stop(SIGTERM), 0);
  auto played = Quilmar::SaveDataHelper::LoadWithOutcome<SaveDataPlayer>("player");
  ASSERT_EQ(played.outcome, Quilmar::SaveLoadOutcome::Loaded) << played.failure;
  EXPECT_GT(played.record->catCoins, 1000) << "the first game's cat typed all along";
  EXPECT_GT(played.record->cats.at(0)->charCount, 0);
}

}  // namespace
