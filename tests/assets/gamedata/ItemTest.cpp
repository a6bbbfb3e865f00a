/*
 * Checks how items are made from their data. Item::CreateItem picks the class by an exact match on
 * funcString, sets its one parameter and copies the asset's name into itemKey; any other name
 * gives a plain Item. Most tests build their data in code with ItemKind and need no game. The last
 * one runs in a test world, because itemData() looks its entry up in the loaded item table.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"
#include "GameData/_Script/DynamicData/Item_Keyboard.h"
#include "assets/gamedata/GameDataTestUtil.h"
#include "support/TestWorld.h"

using gamedata_test::ItemKind;

namespace {

// The kind's one parameter, whichever it is.
float Parameter(const Item& item) {
  // The kinds hold their number under different names, so each class is tried in turn. A plain
  // item matches none and gives -1, which no row expects.
  if (auto* k = dynamic_cast<const Item_AutoFeeder*>(&item)) return k->feed;
  if (auto* k = dynamic_cast<const Item_AutoCoffe*>(&item)) return k->feed;
  if (auto* k = dynamic_cast<const Item_BlackoutCurtains*>(&item)) return k->speedMul;
  if (auto* k = dynamic_cast<const Item_DeskLamp*>(&item)) return k->speedMul;
  if (auto* k = dynamic_cast<const Item_Corrector*>(&item)) return k->probability;
  if (auto* k = dynamic_cast<const Item_Keyboard*>(&item)) return k->speedMul;
  return -1.0f;
}

using ItemWorldTest = testing_support::TestWorld;

}  // namespace

TEST(Item, CreateItemMakesTheKindItsDataNames) {
  struct Row {
    const char* funcString;
    std::type_index kind;
    float parameter;
  };
  const std::vector<Row> rows = {
      {"Item_AutoFeeder", typeid(Item_AutoFeeder), 1.0f},
      {"Item_AutoCoffe", typeid(Item_AutoCoffe), 1.0f},
      {"Item_BlackoutCurtains", typeid(Item_BlackoutCurtains), 0.1f},
      {"Item_DeskLamp", typeid(Item_DeskLamp), 0.1f},
      {"Item_Corrector", typeid(Item_Corrector), 0.1f},
      {"Item_Keyboard", typeid(Item_Keyboard), 0.1f},
  };
  // One shared name for all rows shows that the class follows funcString alone.
  for (const auto& row : rows) {
    const auto data = ItemKind("something", row.funcString);
    const auto item = Item::CreateItem(data);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::type_index(typeid(*item)), row.kind) << row.funcString;
    EXPECT_EQ(Parameter(*item), row.parameter) << row.funcString;
    EXPECT_EQ(item->itemKey, "something");
  }
}

// The match takes no other letter case, trailing space, parameter list or near spelling. A class
// name that is not an item kind, such as Cat, falls through as well, and the result is never null.
TEST(Item, CreateItemMakesAPlainItemForAnyOtherName) {
  for (const char* funcString :
       {"", "item_keyboard", "Item_Keyboard ", "Item_Keyboard(speedMul=0.2)", "Item", "Item_Coffee", "Cat"}) {
    const auto item = Item::CreateItem(ItemKind("plain", funcString));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::type_index(typeid(*item)), std::type_index(typeid(Item))) << "'" << funcString << "'";
    EXPECT_EQ(item->itemKey, "plain");
  }
}

// The working values come from SetUp, not from the constructor. An item built without SetUp, as
// when a save is read, therefore holds 0 until something fills the field.
TEST(Item, NewKindsStartAtZeroUntilSetUp) {
  EXPECT_EQ(Item_AutoFeeder().feed, 0.0f);
  EXPECT_EQ(Item_Corrector().probability, 0.0f);
  Item_Keyboard keyboard;
  keyboard.SetUp(*ItemKind("Keys", "Item_Keyboard"));
  EXPECT_EQ(keyboard.speedMul, 0.1f);
  EXPECT_EQ(keyboard.itemKey, "Keys");
  // The base operations of a plain item do nothing and need no game.
  Item plain;
  plain.Start();
  plain.Update(0.02f);
  plain.End();
}

// Nothing parsed is kept between calls: after the string changes, the next func() sees the name
// Feed and the parameter rate = 2.
TEST(ItemData, FuncReadsTheFuncStringAnewAtEveryAccess) {
  auto data = ItemKind("Lamp", "Item_DeskLamp");
  EXPECT_EQ(data->func().GetFunName(), std::optional<std::string>("Item_DeskLamp"));
  data->funcString = "Feed(rate=2)";
  const FunctionalString func = data->func();
  EXPECT_EQ(func.GetFunName(), std::optional<std::string>("Feed"));
  EXPECT_EQ(func.parameters.GetAsInt("rate", 0), 2);
}

TEST_F(ItemWorldTest, ItemDataIsTheCatalogueEntryOfItsKey) {
  const auto& table = ItemData::datas();
  ASSERT_FALSE(table.empty());
  const auto& [name, data] = *table.begin();
  const auto item = Item::CreateItem(data);
  // Pointer equality: the item stores just the key, and the lookup returns the table's own object.
  EXPECT_EQ(item->itemData(), data);
  Item stray;
  // An unknown key gives null, so callers have to check before they use the data.
  stray.itemKey = "no such item";
  EXPECT_EQ(stray.itemData(), nullptr);
}
