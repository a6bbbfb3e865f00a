// A save killed at any moment: a child process writes large player records through the store in
// a tight loop and is killed with SIGKILL at random times. After every kill "player" is a whole
// record, the last one finished before the kill or the one being written, and nothing else in
// the data folder reads as a save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using Quilmar::SaveDataHelper;
using Quilmar::SaveLoadOutcome;

class SaveKillTest : public testing_support::TestWorld {};

TEST_F(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewRecordWhole) {
  // About 120 kB, hundreds of times a real save: 800 cats.
  auto record = SaveDataHelper::NewSave<SaveDataPlayer>();
  const auto* data = CatData::datas().Find("阿橘");
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 800; ++i) {
    auto cat = std::make_shared<Cat>();
    cat->SetUp(*data);
    cat->charCount = engine::BigInteger(i) * engine::BigInteger("1000000000000");
    record->cats.push_back(cat);
  }
  // The record of generation `g` carries g as its catcoins.
  auto textOf = [&](long g) {
    record->catCoins = engine::BigInteger(g);
    return engine::Serialize(*record, SaveDataHelper::SerializerSettings());
  };
  ASSERT_GT(textOf(0).size(), 100000u);

  // Kills fall anywhere in the first three writes of each child, however fast this build writes.
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) SaveDataHelper::Save(*record, "player");
  const auto window = (std::chrono::steady_clock::now() - started);
  const int windowUs = int(std::chrono::duration_cast<std::chrono::microseconds>(window).count());

  std::mt19937 random(20261230);
  long last = 0;  // the generation "player" held after the previous kill
  int killedMidWrite = 0;
  constexpr int kKills = 200;
  for (int kill = 0; kill < kKills; ++kill) {
    const long first = last + 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (long g = first;; ++g) {
        record->catCoins = engine::BigInteger(g);
        SaveDataHelper::Save(*record, "player");
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, windowUs)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before the kill";

    ASSERT_TRUE(fs::exists(dataDir() / "player")) << "kill " << kill << ": the save is gone";
    auto result = SaveDataHelper::LoadWithOutcome<SaveDataPlayer>("player");
    ASSERT_EQ(result.outcome, SaveLoadOutcome::Loaded) << "kill " << kill << ": " << result.failure;
    const long now = result.record->catCoins.convert_to<long>();
    ASSERT_GE(now, last) << "kill " << kill << ": an older record came back";
    ASSERT_EQ(ReadFile("player"), textOf(now)) << "kill " << kill << ": not the whole record";
    last = now;

    for (const auto& entry : fs::directory_iterator(dataDir())) {
      const std::string name = entry.path().filename().string();
      if (name == "player" || name == "thimbleworth.log") continue;
      // The write in progress; no load looks at it, and the next start takes it away.
      ASSERT_TRUE(engine::FileService::IsUnfinishedWrite(name) && name.rfind("player.saving-", 0) == 0)
          << "kill " << kill << ": a stray file " << name << " in the data folder";
      fs::remove(entry.path());
      ++killedMidWrite;
    }
  }
  EXPECT_GT(last, 0) << "the writer never finished a record";
  // Most kills land inside a write in a plain build; under the sanitizers serializing takes
  // most of the time, so the count is reported rather than required.
  std::cout << kKills << " kills, " << last << " records written, " << killedMidWrite << " kills inside a write\n";
}

}  // namespace
