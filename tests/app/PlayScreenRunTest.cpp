// The built game started straight into play on a prepared save: three cats type for ten seconds
// of headless frames, and the save written at the end holds what they earned.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "Engine/Core/BigInteger.h"
#include "Engine/Json/JsonSerializer.h"
#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;

using testing_support::ReadAll;

std::string Cat(const char* key) {
  return std::string(R"({"catKey":")") + key +
         R"(","charPerSecond":20.0,"energy":100.0,"hungry":100.0,"charCharge":0.0,"charCount":0,"accuracy":0.0})";
}

TEST(PlayScreenRunTest, ThreeCatsTypeForTenSecondsAndTheSaveHoldsIt) {
  std::random_device seed;
  const fs::path data = fs::temp_directory_path() / ("thimbleworth-play-" + std::to_string(seed()));
  fs::create_directories(data);
  std::ofstream(data / "player", std::ios::binary)
      << R"({"time":{"hour":10,"minute":0,"second":0.0},"catCoins":1000,"cats":[)" << Cat("阿橘") << "," << Cat("奶糖")
      << "," << Cat("煤球")
      << R"(],"items":[],"textTemplate":{"templateKeys":[],"template":"","typingIndex":0},)"
         R"("shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":false})";

  const std::string command = "'" + std::string(THIMBLEWORTH_APP) +
                              "' --headless --frames 600 --window UI_HUD --data-dir '" + data.string() +
                              "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  const std::string log = ReadAll(data / "thimbleworth.log");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

  const auto record =
      engine::Deserialize<SaveDataPlayer>(ReadAll(data / "player"), Quilmar::SaveDataHelper::SerializerSettings());
  ASSERT_NE(record, nullptr);
  const SaveDataPlayer& saved = *record;
  // 3 cats × 20 characters a second × 10 s, less the first frame before the play screen opens.
  const engine::BigInteger earned = saved.catCoins - 1000;
  EXPECT_GE(earned, 570) << saved.catCoins;
  EXPECT_LE(earned, 610) << saved.catCoins;
  engine::BigInteger typed = 0;
  ASSERT_EQ(saved.cats.size(), 3u);
  for (const auto& cat : saved.cats) {
    typed += cat->charCount;
    EXPECT_NEAR(cat->energy, 90.0f, 1.0f) << cat->catKey;
    EXPECT_NEAR(cat->hungry, 90.0f, 1.0f) << cat->catKey;
  }
  EXPECT_EQ(typed, earned) << "every character a cat typed was paid";
  // 360 game seconds a real second: about an hour.
  const int minutes = saved.time.hour * 60 + saved.time.minute;
  EXPECT_GE(minutes, 10 * 60 + 57) << saved.time.ToString("00:00");
  EXPECT_LE(minutes, 11 * 60 + 1) << saved.time.ToString("00:00");
  EXPECT_TRUE(saved.shopCatUnlocked && saved.shopTextUnlocked);

  std::error_code ignored;
  fs::remove_all(data, ignored);
}

}  // namespace
