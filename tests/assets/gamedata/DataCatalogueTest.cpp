/*
 * Checks how the static data tables fill from labelled catalogue files. Each test writes small
 * JSON files with UseContent, then calls datas(), whose first access loads the assets carrying the
 * class's label and keys them by asset name. A table that loaded is kept for later accesses; one
 * whose load failed stays empty and is tried again at the next. Since the tables are shared by the
 * whole world, content has to be in place before the first access, and log lines tell a failed
 * load from a label nobody carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/DataCatalogue.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "support/TestWorld.h"

namespace {

using DataCatalogueTest = testing_support::TestWorld;

// Compared as a whole line by CountLines, so it has to match the logged text exactly.
const std::string kCountLine = "Loaded objects count differs from key count!";

// A catalogue file; `key` differs from `name` on purpose, since the table keys on the name.
std::pair<std::string, std::string> CatFile(const std::string& file, const std::string& name, int32_t price,
                                            const std::string& label = "Cat") {
  // The file name goes into both the path and the key, so file "b" gets the key "key-b". The
  // arguments are pasted in unescaped and must not hold quotes or backslashes.
  return {"Catalogue/Cat/" + file + ".json", "{\"$type\":\"CatData\",\"name\":\"" + name + "\",\"key\":\"key-" + file +
                                                 "\",\"labels\":[\"" + label +
                                                 "\"],\"defaultPrice\":" + std::to_string(price) + "}"};
}

// Counts repeats, which a plain search of the log can't: two failed loads must give two lines.
int CountLines(const std::string& text) {
  int count = 0;
  for (const auto& line : engine::Log::Captured())
    if (line.text == text && line.level == engine::LogLevel::Error) ++count;
  return count;
}

// Returns the names in the table's own order, so callers can check load order, and checks on the
// way that each entry sits under its asset's name.
std::vector<std::string> Names(const CatData::Table& table) {
  std::vector<std::string> names;
  for (const auto& [name, data] : table) {
    EXPECT_EQ(name, data->name());
    names.push_back(name);
  }
  return names;
}

}  // namespace

TEST_F(DataCatalogueTest, FillsInLoadOrderUnderEachAssetsOwnName) {
  UseContent({CatFile("a", "Zed", 1), CatFile("b", "Alpha", 2), CatFile("c", "Mid", 3)});
  const auto& table = CatData::datas();
  // File order a, b, c decides, not the alphabet, which would put Alpha first.
  EXPECT_EQ(Names(table), (std::vector<std::string>{"Zed", "Alpha", "Mid"}));
  EXPECT_EQ((*table.Find("Alpha"))->defaultPrice, 2);
  EXPECT_FALSE(table.contains("key-b"));
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
  // Kept: the same assets on the next access.
  EXPECT_EQ(&CatData::datas(), &table);
  EXPECT_EQ(*CatData::datas().Find("Zed"), *table.Find("Zed"));
}

TEST_F(DataCatalogueTest, NamesDifferingOnlyInLetterCaseAreTwoEntries) {
  UseContent({CatFile("a", "mimi", 1), CatFile("b", "Mimi", 2)});
  const auto& table = CatData::datas();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ((*table.Find("mimi"))->defaultPrice, 1);
  EXPECT_EQ((*table.Find("Mimi"))->defaultPrice, 2);
  // Find gives null for a name that is not there, with no fallback to another letter case.
  EXPECT_EQ(table.Find("MIMI"), nullptr);
}

TEST_F(DataCatalogueTest, CountMismatchLogsLeavesEmptyAndLoadsAgainNextAccess) {
  // An item wearing the cat label is found as a location but does not arrive as a cat.
  UseContent(
      {CatFile("a", "Orange", 1), {"Catalogue/Cat/b.json", R"({"$type":"ItemData","name":"Lamp","labels":["Cat"]})"}});
  // Two locations carry the label but one cat arrives, so even the good Orange is withheld.
  // Nothing is kept, and the second access below logs the line again.
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_EQ(CountLines(kCountLine), 1) << LogText();
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_EQ(CountLines(kCountLine), 2) << LogText();
}

TEST_F(DataCatalogueTest, LabelWithoutAssetsGivesEmptyTableAndLogsNothing) {
  UseContent({CatFile("a", "Orange", 1, "NotACat")});
  engine::Log::StartCapture();  // only what the loads log
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_TRUE(engine::Log::Captured().empty()) << LogText();
}

// An empty table can mean two things, and loaded() tells them apart: no location at all is a
// finished load, while one location with no matching asset is a failed one.
TEST_F(DataCatalogueTest, ALabelNoAssetCarriesEndsLoadedAndEmptyWhileACountMismatchDoesNot) {
  UseContent({CatFile("a", "Orange", 1, "NotACat"),
              {"Catalogue/Item/b.json", R"({"$type":"CatData","name":"Stray","labels":["Item"]})"}});
  engine::Log::StartCapture();
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_TRUE(DataCatalogue<CatData>::loaded());  // later accesses ask nothing more
  EXPECT_TRUE(engine::Log::Captured().empty()) << LogText();
  // A cat that wears the item label does not arrive as an item: tried again at the next access.
  EXPECT_TRUE(ItemData::datas().empty());
  EXPECT_FALSE(DataCatalogue<ItemData>::loaded());
  EXPECT_EQ(CountLines(kCountLine), 1) << LogText();
}

TEST_F(DataCatalogueTest, EachClassTakesOnlyItsOwnLabel) {
  UseContent({CatFile("a", "Orange", 1),
              {"Catalogue/Item/lamp.json",
               R"({"$type":"ItemData","name":"Lamp","labels":["Item"],"price":18446744073709551615,)"
               R"("funcString":"Item_DeskLamp","description":"\u53f0\u706f"})"},
              {"Catalogue/Text/hi.json",
               R"({"$type":"TextTemplateData","name":"Hi","labels":["TextTemplate"],"template":"HI"})"}});
  // Orange being the sole name shows that the item and the text, though in the same catalogue, did
  // not reach the cat table.
  EXPECT_EQ(Names(CatData::datas()), std::vector<std::string>{"Orange"});
  ASSERT_EQ(ItemData::datas().size(), 1u);
  const auto& lamp = **ItemData::datas().Find("Lamp");
  EXPECT_EQ(lamp.price, 18446744073709551615ull);  // the whole unsigned 64-bit range
  EXPECT_EQ(lamp.description, u"\u53f0\u706f");
  ASSERT_EQ(TextTemplateData::datas().size(), 1u);
  EXPECT_EQ((*TextTemplateData::datas().Find("Hi"))->template_, u"HI");
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(DataCatalogueTest, BrokenDataFileLogsItsErrorAndLoadsAgainNextAccess) {
  UseContent({CatFile("a", "Orange", 1),
              {"Catalogue/Cat/b.json", R"({"$type":"CatData","name":"Broken","labels":["Cat"],"defaultPrice":"x"})"}});
  // One file that can't be read empties the whole table: Orange is fine but is not listed either.
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_TRUE(engine::Log::Contains("b.json", engine::LogLevel::Error)) << LogText();
  // The log is compared by length because the error of the first load would satisfy a search for
  // the text after the second.
  const size_t linesAfterFirst = engine::Log::Captured().size();
  EXPECT_TRUE(CatData::datas().empty());
  EXPECT_GT(engine::Log::Captured().size(), linesAfterFirst) << "the second access tries again";
}

TEST_F(DataCatalogueTest, TwoAssetsWithOneNameKeepTheFirstAndSaySo) {
  UseContent({CatFile("a", "Orange", 1), CatFile("b", "Orange", 2)});
  const auto& table = CatData::datas();
  // A repeated name is not a count mismatch: both assets arrived, so the table is kept with the
  // first one, price 1, and the second is reported.
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ((*table.Find("Orange"))->defaultPrice, 1);
  EXPECT_TRUE(engine::Log::Contains("Orange", engine::LogLevel::Error)) << LogText();
}

TEST_F(DataCatalogueTest, EveryWorldLoadsItsOwnContent) {
  UseContent({CatFile("a", "Orange", 1)});
  EXPECT_EQ(Names(CatData::datas()), std::vector<std::string>{"Orange"});
  // The table already loaded would be kept and White never seen, so a new world is needed to load
  // again. The first file is still in the folder, hence both names.
  NewWorld();
  UseContent({CatFile("b", "White", 2)});  // added to the same folder
  EXPECT_EQ(Names(CatData::datas()), (std::vector<std::string>{"Orange", "White"}));
}
