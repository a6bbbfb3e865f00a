// The real game killed while it auto-saves: an installed copy whose play screen saves at its
// shortest period runs headless on a played game and is killed with SIGKILL at random moments.
// After every kill "player" is whole (the record before or a newer one, which the next start
// reads), and nothing else in the data folder reads as a save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/Files.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Quilmar::SaveDataHelper;
using Quilmar::SaveLoadOutcome;
extern "C" char** environ;

constexpr const char* kPlayed =
    R"({"time":{"hour":9,"minute":0,"second":0.0,"normalize":0.375},"catCoins":1000,)"
    R"("cats":[{"catKey":"阿橘","charPerSecond":40.0,"energy":100.0,"hungry":100.0,"charCharge":0.0,)"
    R"("charCount":0,"accuracy":1.0}],"items":[],"textTemplate":{"templateKeys":["呼噜"],)"
    R"("template":"HULU","typingIndex":0},"shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":true})";

using testing_support::ReadAll;

class AppKillTest : public testing_support::TestWorld {
 protected:
  void TearDown() override {
    std::error_code ignored;
    if (!prefix.empty()) fs::remove_all(prefix, ignored);
    TestWorld::TearDown();
  }
  // Installs the built game into a temporary prefix with the play screen saving every 5 s.
  void Install() {
    prefix = fs::temp_directory_path() / ("thimbleworth-kill-" + std::to_string(std::random_device{}()));
    const fs::path build = fs::path(THIMBLEWORTH_APP).parent_path().parent_path();
    const std::string command =
        "cmake --install '" + build.string() + "' --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const fs::path hud = prefix / "share/thimbleworth/Catalogue/UI/UI_HUD.json";
    std::string text = ReadAll(hud);
    const std::string period = "\"autoSaveTime\": 60";
    const size_t at = text.find(period);
    ASSERT_NE(at, std::string::npos) << "the play screen's save period is not where it was";
    text.replace(at, period.size(), "\"autoSaveTime\": 5");
    testing_support::WriteAll(hud, text);
  }
  pid_t Start() {
    std::string app = (prefix / "bin/thimbleworth").string(), dir = dataDir().string();
    std::string a1 = "--headless", a2 = "--window", a3 = "UI_HUD", a4 = "--frames", a5 = "1000000", a6 = "--data-dir";
    char* argv[] = {app.data(), a1.data(), a2.data(), a3.data(), a4.data(), a5.data(), a6.data(), dir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // How many saves of "player" the log holds.
  size_t Saves() const {
    const std::string log = ReadFile("thimbleworth.log"), line = "保存存档: " + (dataDir() / "player").string();
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
    return count;
  }
  fs::path prefix;
};

TEST_F(AppKillTest, TheGameKilledWhileItAutoSavesLeavesAWholePlayer) {
  Install();
  WriteFile("player", kPlayed);
  std::mt19937 random(1230);
  std::string before = kPlayed;
  std::set<std::string> seen{before};
  constexpr int kKills = 20;
  for (int kill = 0; kill < kKills; ++kill) {
    // Killed at a random moment once this run has saved at least once (on a slow build too).
    const size_t savedBefore = Saves();
    const pid_t pid = Start();
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 1000 && Saves() == savedBefore; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 300)(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill; its log:\n" << ReadFile("thimbleworth.log");

    const std::string now = ReadFile("player");
    if (now != before) {
      auto result = SaveDataHelper::LoadWithOutcome<SaveDataPlayer>("player");
      ASSERT_EQ(result.outcome, SaveLoadOutcome::Loaded) << "kill " << kill << ": " << result.failure << "\n" << now;
      ASSERT_EQ(ReadFile("player"), now) << "kill " << kill;
    }
    for (const auto& entry : fs::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      ASSERT_TRUE(name == "player" || name == "setting" || name == "thimbleworth.log" || name == "thimbleworth.lock" ||
                  engine::FileService::IsUnfinishedWrite(name))
          << "kill " << kill << ": " << name << " in the data folder";
    }
    seen.insert(now);
    before = now;
  }
  std::cout << kKills << " kills, " << Saves() << " saves of \"player\", " << seen.size() << " different records\n";
  EXPECT_GT(seen.size(), size_t(kKills / 2)) << "the game hardly saved between the kills";
  EXPECT_EQ(ReadFile("thimbleworth.log").find("[error]"), std::string::npos) << ReadFile("thimbleworth.log");
}

}  // namespace
