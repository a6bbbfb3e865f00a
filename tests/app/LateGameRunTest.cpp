// The late game of tests/fixtures/late-game, the one save that the benchmarks, the soak and the
// idle measure play: three cats at 10^5 characters a second that never tire, the six items,
// every text of the content owned, catcoins past 64 bits. It stays whole as the content grows,
// and the built game plays it and saves it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "Engine/Core/BigInteger.h"
#include "Engine/Core/Log.h"
#include "Engine/Json/JsonSerializer.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadAll;

const fs::path kLateGame = THIMBLEWORTH_LATE_GAME;

std::shared_ptr<SaveDataPlayer> ReadPlayer(const std::string& text) {
  return engine::Deserialize<SaveDataPlayer>(text, Quilmar::SaveDataHelper::SerializerSettings());
}

template <class Table>
std::set<std::string> Names(const Table& table) {
  std::set<std::string> names;
  for (const auto& [name, data] : table) names.insert(name);
  return names;
}

class LateGameRunTest : public testing_support::TestWorld {};

TEST_F(LateGameRunTest, HoldsEveryCatItemAndTextOfTheContent) {
  const auto record = ReadPlayer(ReadAll(kLateGame / "player"));
  ASSERT_NE(record, nullptr);
  std::set<std::string> cats, items;
  for (const auto& cat : record->cats) {
    cats.insert(cat->catKey);
    EXPECT_EQ(cat->charPerSecond, 1e5f) << cat->catKey;
    EXPECT_GE(cat->energy, 1e9f) << cat->catKey;
    EXPECT_GE(cat->hungry, 1e9f) << cat->catKey;
  }
  for (const auto& item : record->items) items.insert(item->itemKey);
  const auto& texts = record->textTemplate->templateKeys;
  EXPECT_EQ(cats, Names(CatData::datas()));
  EXPECT_EQ(items, Names(ItemData::datas()));
  EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()), Names(TextTemplateData::datas()));
  EXPECT_EQ(texts.size(), TextTemplateData::datas().size()) << "each text once";
  EXPECT_GT(record->catCoins, engine::BigInteger(UINT64_MAX));
  EXPECT_TRUE(record->shopCatUnlocked && record->shopTextUnlocked && record->shopItemUnlocked);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(LateGameRunTest, PlaysTenSecondsHeadlessAndSavesItBack) {
  for (const char* file : {"player", "setting"}) WriteFile(file, ReadAll(kLateGame / file));
  testing_support::AppProcess::Options options;
  options.args = {"--headless", "--frames", "600", "--window", "UI_HUD", "--data-dir", dataDir().string()};
  EXPECT_EQ(testing_support::AppProcess::Run(options), 0);
  const std::string log = ReadFile("thimbleworth.log");
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

  const auto before = ReadPlayer(ReadAll(kLateGame / "player")), after = ReadPlayer(ReadFile("player"));
  ASSERT_NE(after, nullptr) << ReadFile("player");
  ASSERT_EQ(after->cats.size(), before->cats.size());
  EXPECT_EQ(after->items.size(), before->items.size());
  EXPECT_EQ(after->textTemplate->templateKeys, before->textTemplate->templateKeys);
  EXPECT_GT(after->catCoins, before->catCoins);
  // Each cat typed at least at its own speed for the nine seconds and more after the play screen
  // opened (the items speed them up).
  for (size_t i = 0; i < after->cats.size(); ++i)
    EXPECT_GE(after->cats[i]->charCount - before->cats[i]->charCount, 900000) << after->cats[i]->catKey;
}

}  // namespace
