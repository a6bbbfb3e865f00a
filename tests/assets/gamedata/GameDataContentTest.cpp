// The shipped catalogue against the rules the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "support/TestWorld.h"

namespace {

using GameDataContentTest = testing_support::TestWorld;

// ASSERT_NE leaves just this helper, before the null icon would be used; the calling test goes on
// with its next check. An icon object can exist without its picture, so valid() is asked as well.
void ExpectIcon(const std::shared_ptr<engine::Sprite>& icon, const std::string& owner) {
  ASSERT_NE(icon, nullptr) << owner << " has no icon";
  EXPECT_TRUE(icon->valid()) << owner << ": " << icon->name() << " does not load";
}

// Each asset of the label made it into the table: none dropped for a repeated name.
template <class T>
void ExpectEveryLabelledAssetListed(const typename T::Table& table, const char* label) {
  // The locations are counted apart from the table, since the table alone can't show that an entry
  // was dropped. The result is optional and must be checked before it is read.
  const auto locations = engine::AssetCatalogue::LoadResourceLocations(label);
  ASSERT_TRUE(locations.has_value()) << label;
  EXPECT_EQ(table.size(), locations->size()) << label << ": names must be unique";
}

}  // namespace

TEST_F(GameDataContentTest, ThreeCatsEachLoadableByItsOwnName) {
  const auto& cats = CatData::datas();
  EXPECT_EQ(cats.size(), 3u);
  ExpectEveryLabelledAssetListed<CatData>(cats, "Cat");
  for (const auto& [name, data] : cats) {
    // Pointer equality: loading by name gives the very object in the table, not a second copy.
    EXPECT_EQ(engine::AssetCatalogue::LoadAsset<CatData>(name), data) << name;
    ExpectIcon(data->icon, name);
    EXPECT_GT(data->defaultPrice, 0) << name;
    EXPECT_GT(data->defaultCharPerSecond, 0) << name;
    EXPECT_GT(data->defaultEnergy, 0.0f) << name;
    EXPECT_GT(data->defaultHunger, 0.0f) << name;
  }
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

// The count is fixed, so adding or removing a text means changing it here too.
TEST_F(GameDataContentTest, FortyFourTextsOfCapitalLetters) {
  const auto& texts = TextTemplateData::datas();
  EXPECT_EQ(texts.size(), 44u);
  ExpectEveryLabelledAssetListed<TextTemplateData>(texts, "TextTemplate");
  for (const auto& [name, data] : texts) {
    EXPECT_FALSE(data->template_.empty()) << name;
    // The loop goes over UTF-16 units, so spaces, digits, small letters and accented letters all
    // fail.
    for (char16_t ch : data->template_)
      EXPECT_TRUE(ch >= u'A' && ch <= u'Z') << name << " has a character off the keyboard";
    EXPECT_FALSE(data->description.empty()) << name;
    ExpectIcon(data->icon, name);
  }
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(GameDataContentTest, SixItemsEachNamingADifferentKind) {
  const auto& items = ItemData::datas();
  EXPECT_EQ(items.size(), 6u);
  ExpectEveryLabelledAssetListed<ItemData>(items, "Item");
  const std::set<std::string> kinds = {"Item_AutoFeeder", "Item_AutoCoffe", "Item_BlackoutCurtains",
                                       "Item_DeskLamp",   "Item_Corrector", "Item_Keyboard"};
  std::set<std::string> named;
  for (const auto& [name, data] : items) {
    EXPECT_TRUE(kinds.count(data->funcString)) << name << " names '" << data->funcString << "'";
    named.insert(data->funcString);
    const auto item = Item::CreateItem(data);
    // CreateItem answers an unknown funcString with a plain Item instead of failing, so a
    // misspelled kind would show up just here, in the object's real type.
    EXPECT_NE(std::type_index(typeid(*item)), std::type_index(typeid(Item))) << name;
    EXPECT_GT(data->price, 0u) << name;
    EXPECT_FALSE(data->description.empty()) << name;
    ExpectIcon(data->icon, name);
  }
  // With six items and six kinds, equal sets mean that no kind is named twice or left out.
  EXPECT_EQ(named, kinds);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}
