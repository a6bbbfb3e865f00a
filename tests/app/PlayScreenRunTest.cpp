// The built game started straight into play on a prepared save: three cats type for ten seconds
// of headless frames, and the save written at the end holds what they earned; and saves from
// another version or a hand edit (a cat or an item whose key this game has no data for, a charge
// or a speed far past anything the game makes) play the same ten seconds in bounded time and
// memory, keep their entries and open the shops as any save would.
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
#include "support/AppProcess.h"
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

struct Prepared {
  const char* label;
  std::string cats, items;  // the record's lists
  const char* logged;       // the one error line the run logs
  const char* kept;         // a text the save still holds afterwards
};

void PrintTo(const Prepared& p, std::ostream* os) {
  *os << p.label;
}

class PreparedSaveRunTest : public ::testing::TestWithParam<Prepared> {};

std::string CatOf(const char* key, const char* speed, const char* charge) {
  return std::string(R"({"catKey":")") + key + R"(","charPerSecond":)" + speed +
         R"(,"energy":100.0,"hungry":100.0,"charCharge":)" + charge + R"(,"charCount":0,"accuracy":0.0,"state":0})";
}

TEST_P(PreparedSaveRunTest, PlaysTenSecondsKeepsItsEntriesAndOpensTheShops) {
  const Prepared& p = GetParam();
  const fs::path data = fs::temp_directory_path() / ("thimbleworth-prepared-" + std::to_string(std::random_device{}()));
  fs::create_directories(data);
  std::ofstream(data / "player", std::ios::binary)
      << R"({"time":{"hour":9,"minute":0,"second":0.0,"normalize":0.375},"catCoins":0,"cats":[)" << p.cats
      << R"(],"items":[)" << p.items
      << R"(],"textTemplate":{"templateKeys":[],"template":"","typingIndex":0},"shopTextUnlocked":false,)"
         R"("shopCatUnlocked":false,"shopItemUnlocked":false})";
  testing_support::AppProcess::Options options;
  options.args = {"--headless", "--frames", "600", "--window", "UI_HUD", "--data-dir", data.string()};
  EXPECT_EQ(testing_support::AppProcess::Run(options), 0);

  const std::string log = ReadAll(data / "thimbleworth.log");
  size_t errors = 0;
  for (size_t at = log.find("[error]"); at != std::string::npos; at = log.find("[error]", at + 1)) ++errors;
  EXPECT_EQ(errors, 1u) << log;
  EXPECT_NE(log.find(std::string("[error] ") + p.logged), std::string::npos) << log;
  const std::string file = ReadAll(data / "player");
  EXPECT_NE(file.find(p.kept), std::string::npos) << file;
  const auto saved = engine::Deserialize<SaveDataPlayer>(file, Quilmar::SaveDataHelper::SerializerSettings());
  ASSERT_NE(saved, nullptr);
  EXPECT_GT(saved->catCoins, 300) << "the cats typed all along";
  // Opened at their thresholds, every frame to its end.
  EXPECT_EQ(saved->shopCatUnlocked, saved->catCoins >= 10);
  EXPECT_EQ(saved->shopTextUnlocked, saved->catCoins >= 300);
  EXPECT_EQ(saved->shopItemUnlocked, saved->catCoins >= 5000);
  std::error_code ignored;
  fs::remove_all(data, ignored);
}

INSTANTIATE_TEST_SUITE_P(
    HandEdited, PreparedSaveRunTest,
    ::testing::Values(
        Prepared{"AnUnknownCat", CatOf("不存在的猫", "40.0", "0.0") + "," + CatOf("阿橘", "40.0", "0.0"), "",
                 "Cat: no cat data has the key '不存在的猫'",
                 R"({"catKey":"不存在的猫","charPerSecond":40.0,"energy":100.0,"hungry":100.0,"charCharge":0.0,)"
                 R"("charCount":0,"accuracy":0.0,"state":0})"},
        Prepared{"AnUnknownItem", CatOf("阿橘", "40.0", "0.0"),
                 R"({"$type":"Item_Keyboard, Thimbleworth","speedMul":0.1,"itemKey":"不存在的道具"},)"
                 R"({"$type":"Item_DeskLamp, Thimbleworth","speedMul":0.1,"itemKey":"护眼台灯"})",
                 "Item: no item data has the key '不存在的道具'",
                 R"({"$type":"Item_Keyboard, Thimbleworth","speedMul":0.1,"itemKey":"不存在的道具"})"},
        Prepared{"AChargeOf4e7", CatOf("阿橘", "40.0", "4e7"), "", "player: cats[0].charCharge was 4e+07",
                 R"("catKey":"阿橘","charPerSecond":40.0)"},
        Prepared{"ASpeedOf1e38", CatOf("阿橘", "1e38", "0.0"), "", "Cat '阿橘': a charge of",
                 R"("catKey":"阿橘","charPerSecond":1e+38)"}),
    [](const ::testing::TestParamInfo<Prepared>& info) { return std::string(info.param.label); });

}  // namespace
