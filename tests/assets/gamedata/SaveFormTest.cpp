// The saved forms of cats, the text state and items, through the save store's own serializer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Json/JsonSerializer.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"
#include "GameData/_Script/DynamicData/Item_Keyboard.h"
#include "GameData/_Script/DynamicData/TextTemplate.h"
#include "Runtime/Common/SaveData.h"
#include "assets/gamedata/GameDataTestUtil.h"
#include "support/TestWorld.h"

namespace {

// Stands in for the player record's item list: elements of any kind behind the base type.
class ItemShelf {
 public:
  // The elements are declared as Item, so the serializer has to write a tag to remember a derived
  // kind.
  std::vector<std::shared_ptr<Item>> items;
  static void Reflect(engine::ClassBuilder<ItemShelf>& b) { b.Field("items", &ItemShelf::items); }
};

// Borrowing the save store's settings keeps these checks tied to the real save format; settings
// made here could drift from it.
const engine::SerializerSettings& Settings() {
  return Quilmar::SaveDataHelper::SerializerSettings();
}

template <class T>
std::string Write(const T& value) {
  return engine::Serialize(value, Settings());
}
// Returns a shared pointer, which the tests check before use. Text that can't be accepted throws
// engine::SerializationError.
template <class T>
std::shared_ptr<T> Read(const std::string& text) {
  return engine::Deserialize<T>(text, Settings());
}

using SaveFormTest = testing_support::TestWorld;

}  // namespace

// Registered like the game's own classes, which also lets a later test name it in a tag and see it
// refused as an item.
ENGINE_REGISTER(ItemShelf)

TEST_F(SaveFormTest, NewlyRecruitedCatIsWrittenInFieldOrderWithItsState) {
  Cat cat;
  cat.SetUp(gamedata_test::CatKind("阿橘", 1, 100.0f, 100.0f));
  // The whole text is compared, so the order of fields, the names and the number forms are all
  // fixed. Whole floats keep their ".0", while charCount is written as an integer.
  EXPECT_EQ(Write(cat), R"({"catKey":"阿橘","charPerSecond":1.0,"energy":100.0,"hungry":100.0,"charCharge":0.0,)"
                        R"("charCount":0,"accuracy":0.0,"state":0})");
  // Energy 0 and fullness -2.5 set both flags, hence state 3. The negative value is written as it
  // stands, not clamped.
  cat.energy = 0.0f;
  cat.hungry = -2.5f;
  // Thirty digits are beyond 64 bits, so the count must be written digit by digit as a plain JSON
  // number, without quotes or an exponent.
  cat.charCount = engine::BigInteger("123456789012345678901234567890");
  EXPECT_EQ(Write(cat), R"({"catKey":"阿橘","charPerSecond":1.0,"energy":0.0,"hungry":-2.5,"charCharge":0.0,)"
                        R"("charCount":123456789012345678901234567890,"accuracy":0.0,"state":3})");
}

TEST_F(SaveFormTest, CatReadsBackItsFieldsAndIgnoresTheSavedState) {
  const auto cat = Read<Cat>(R"({"catKey":"奶糖","charPerSecond":14.75,"energy":12.5,"hungry":30.0,"charCharge":0.25,)"
                             R"("charCount":98765432109876543210,"accuracy":0.0,"state":3})");
  ASSERT_NE(cat, nullptr);
  EXPECT_EQ(cat->catKey, "奶糖");
  EXPECT_EQ(cat->charPerSecond, 14.75f);
  EXPECT_EQ(cat->energy, 12.5f);
  EXPECT_EQ(cat->hungry, 30.0f);
  EXPECT_EQ(cat->charCharge, 0.25f);
  EXPECT_EQ(cat->charCount, engine::BigInteger("98765432109876543210"));
  // The file says 3, but energy 12.5 and fullness 30 are above zero, so the state works out as
  // None.
  EXPECT_EQ(cat->state(), CatState::None) << "state follows energy and fullness, not the file";
  ASSERT_NE(cat->catData(), nullptr) << "the data comes by key, from the shipped content";
  EXPECT_EQ(cat->catData()->name(), "奶糖");
}

TEST_F(SaveFormTest, NewTextStateIsWrittenEmpty) {
  EXPECT_EQ(Write(TextTemplate()), R"({"templateKeys":[],"template":"","typingIndex":0})");
}

TEST_F(SaveFormTest, TextStateRebuildsItsTextsAfterReadingAndWritesEveryKeyBack) {
  // The second key names no text that exists, and the first key comes back at the end, so one
  // state covers both an unknown and a repeated key.
  const std::string saved = R"({"templateKeys":["呼噜","不再有的文","咪咪","呼噜"],"template":"MIMI","typingIndex":3})";
  const auto state = Read<TextTemplate>(saved);
  ASSERT_NE(state, nullptr);
  std::vector<std::string> walked;
  for (const auto& data : state->GetTemplateEnumerable()) walked.push_back(data->name());
  // The unknown key is skipped in the walk and the repeated one is visited twice, in saved order.
  EXPECT_EQ(walked, (std::vector<std::string>{"呼噜", "咪咪", "呼噜"}));
  EXPECT_EQ(state->template_, u"MIMI");
  EXPECT_EQ(state->typingIndex, 3);
  // 9^14 x 4 / 10^12 is about 91.5; the fraction is dropped, giving 91 + 200 = 291.
  EXPECT_EQ(state->GetWorth(), 291) << "9^14 x 4 / 10^12 + 200";
  // The unknown key must survive the round trip, so a save does not lose it. This is checked
  // before typing, because TryType moves the index.
  EXPECT_EQ(Write(*state), saved);
  // Index 3 of MIMI expects the last I, and typing it finishes the text.
  EXPECT_TRUE(state->TryType(u'I'));
  EXPECT_TRUE(state->IsDone());
}

// The text has 4 letters and the index says 9, so reading starts the text over at H instead of
// indexing past its end.
TEST_F(SaveFormTest, TextStateIndexOutsideTheTextReadsAsZero) {
  const auto state = Read<TextTemplate>(R"({"templateKeys":["呼噜"],"template":"HULU","typingIndex":9})");
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->typingIndex, 0);
  EXPECT_TRUE(state->TryType(u'H'));
}

TEST_F(SaveFormTest, ItemsAreWrittenWithTheirKindFirstAndAPlainItemWithout) {
  ItemShelf shelf;
  shelf.items.push_back(Item::CreateItem(gamedata_test::ItemKind("台灯", "Item_DeskLamp")));
  shelf.items.push_back(Item::CreateItem(gamedata_test::ItemKind("纸箱", "NoSuchKind")));
  shelf.items.push_back(Item::CreateItem(gamedata_test::ItemKind("喂食器", "Item_AutoFeeder")));
  // The kind's own field comes before itemKey, which belongs to the base class. The plain item
  // needs no tag, since it is exactly the declared element type.
  EXPECT_EQ(Write(shelf), R"({"items":[{"$type":"Item_DeskLamp, Thimbleworth","speedMul":0.1,"itemKey":"台灯"},)"
                          R"({"itemKey":"纸箱"},)"
                          R"({"$type":"Item_AutoFeeder, Thimbleworth","feed":1.0,"itemKey":"喂食器"}]})");
}

// Each form is spelled out in full, so renaming a class or field, or reordering fields, fails here
// before it can make existing saves unreadable.
TEST_F(SaveFormTest, EveryKindBoughtIsWrittenInTheFormOfEarlierSaves) {
  struct Row {
    const char* kind;
    const char* form;
  };
  const Row rows[] = {
      {"Item_AutoFeeder", R"({"$type":"Item_AutoFeeder, Thimbleworth","feed":1.0,"itemKey":"k"})"},
      {"Item_AutoCoffe", R"({"$type":"Item_AutoCoffe, Thimbleworth","feed":1.0,"itemKey":"k"})"},
      {"Item_BlackoutCurtains", R"({"$type":"Item_BlackoutCurtains, Thimbleworth","speedMul":0.1,"itemKey":"k"})"},
      {"Item_DeskLamp", R"({"$type":"Item_DeskLamp, Thimbleworth","speedMul":0.1,"itemKey":"k"})"},
      {"Item_Corrector", R"({"$type":"Item_Corrector, Thimbleworth","probability":0.1,"itemKey":"k"})"},
      {"Item_Keyboard", R"({"$type":"Item_Keyboard, Thimbleworth","speedMul":0.1,"itemKey":"k"})"},
  };
  for (const Row& row : rows) {
    // A new shelf per row keeps the text to one item.
    ItemShelf shelf;
    shelf.items.push_back(Item::CreateItem(gamedata_test::ItemKind("k", row.kind)));
    EXPECT_EQ(Write(shelf), std::string(R"({"items":[)") + row.form + "]}");
  }
}

TEST_F(SaveFormTest, EveryKindReadsBackAsItselfWithItsParameterAndKey) {
  struct Row {
    const char* kind;
    const char* parameter;
    std::type_index type;
  };
  const std::vector<Row> rows = {
      {"Item_AutoFeeder", "feed", typeid(Item_AutoFeeder)},
      {"Item_AutoCoffe", "feed", typeid(Item_AutoCoffe)},
      {"Item_BlackoutCurtains", "speedMul", typeid(Item_BlackoutCurtains)},
      {"Item_DeskLamp", "speedMul", typeid(Item_DeskLamp)},
      {"Item_Corrector", "probability", typeid(Item_Corrector)},
      {"Item_Keyboard", "speedMul", typeid(Item_Keyboard)},
  };
  for (const auto& row : rows) {
    // 0.25 is no kind's own value: the reader keeps the file's (SetUp never runs on reading).
    const std::string text = std::string(R"({"items":[{"$type":")") + row.kind + R"(, Thimbleworth",")" +
                             row.parameter + R"(":0.25,"itemKey":"k"}]})";
    const auto shelf = Read<ItemShelf>(text);
    ASSERT_NE(shelf, nullptr) << row.kind;
    ASSERT_EQ(shelf->items.size(), 1u);
    EXPECT_EQ(std::type_index(typeid(*shelf->items[0])), row.type) << row.kind;
    EXPECT_EQ(shelf->items[0]->itemKey, "k");
    // 0.25 is exact in binary, so the number can come back as the same characters and the texts
    // can be compared whole.
    EXPECT_EQ(Write(*shelf), text) << "the same form written back";
  }
}

// The tag counts only as the first property. In the second element speedMul comes first, so the
// object is already a plain Item; its speedMul and late tag are dropped and are missing when it is
// written again.
TEST_F(SaveFormTest, ItemWithoutATagOrWithItLateIsAPlainItem) {
  const auto shelf = Read<ItemShelf>(
      R"({"items":[{"itemKey":"a"},{"speedMul":0.5,"$type":"Item_DeskLamp, Thimbleworth","itemKey":"b"}]})");
  ASSERT_NE(shelf, nullptr);
  ASSERT_EQ(shelf->items.size(), 2u);
  for (const auto& item : shelf->items) EXPECT_EQ(std::type_index(typeid(*item)), std::type_index(typeid(Item)));
  EXPECT_EQ(shelf->items[1]->itemKey, "b");
  EXPECT_EQ(Write(*shelf), R"({"items":[{"itemKey":"a"},{"itemKey":"b"}]})");
}

// The missing field is no error. It keeps the constructor's 0, not the 0.1 that SetUp would give,
// so such a corrector has no chance set.
TEST_F(SaveFormTest, KindMissingItsParameterReadsZero) {
  const auto shelf = Read<ItemShelf>(R"({"items":[{"$type":"Item_Corrector, Thimbleworth","itemKey":"c"}]})");
  ASSERT_NE(shelf, nullptr);
  // at() throws on an empty list, and the cast gives null if the tag had been ignored, so either
  // failure shows up before the field is read.
  const auto* corrector = dynamic_cast<const Item_Corrector*>(shelf->items.at(0).get());
  ASSERT_NE(corrector, nullptr);
  EXPECT_EQ(corrector->probability, 0.0f);
}

// The tag must be a derived item kind, a comma and the name Thimbleworth, in exact letter case.
// Refused are other registered classes, the base Item itself, another or a missing second part,
// and small letters. The read throws instead of falling back to a plain item, which would lose the
// kind without a word.
TEST_F(SaveFormTest, TagNamingAnythingButAnItemKindIsRefused) {
  for (const char* tag : {"Cat, Thimbleworth", "Item, Thimbleworth", "Item_DeskLamp, Other", "Item_DeskLamp",
                          "item_desklamp, Thimbleworth", "ItemShelf, Thimbleworth"}) {
    const std::string text = std::string(R"({"items":[{"$type":")") + tag + R"(","itemKey":"x"}]})";
    EXPECT_THROW(Read<ItemShelf>(text), engine::SerializationError) << tag;
  }
}
