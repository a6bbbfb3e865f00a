// The player record: its new-game file, a long play read back and written back unchanged, what a
// hand-edited file is turned into, and a reset that leaves old holders their cats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"
#include "GameData/_Script/DynamicData/Item_Keyboard.h"
#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"
#include "support/NewGameFiles.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::SaveDataHelper;

class SaveDataPlayerTest : public testing_support::TestWorld {
 protected:
  // Goes through a real file in the test's data folder, so the text meets the same reading and
  // mending as a player's own save.
  std::shared_ptr<SaveDataPlayer> LoadText(const std::string& text) const {
    WriteFile("player", text);
    return SaveDataHelper::Load<SaveDataPlayer>("player");
  }
};

// A key without data passes nullptr to SetUp instead of following a failed lookup. Upgrades are
// applied one by one after SetUp, so the cat's numbers are those that play would have reached.
std::shared_ptr<Cat> HiredCat(const std::string& key, int upgrades) {
  auto cat = std::make_shared<Cat>();
  cat->SetUp(CatData::datas().Find(key) ? *CatData::datas().Find(key) : nullptr);
  for (int i = 0; i < upgrades; ++i) cat->Upgrade();
  return cat;
}

// The key must exist in ItemData, because the lookup is dereferenced unchecked.
std::shared_ptr<Item> Bought(const std::string& key) {
  return Item::CreateItem(*ItemData::datas().Find(key));
}

// Three cats, all six item kinds, owned texts part-typed, catcoins past 64 bits, every shop open.
std::shared_ptr<SaveDataPlayer> LongPlay() {
  auto record = SaveDataHelper::NewSave<SaveDataPlayer>();
  record->time.hour = 21;
  record->time.minute = 47;
  // 13.625 and 12.75 are exact in binary, while 0.4 below is not, so the file must keep enough
  // digits to give the same float back.
  record->time.second = 13.625f;
  record->catCoins = engine::BigInteger("123456789012345678901234567890");
  record->cats = {HiredCat("阿橘", 3), HiredCat("奶糖", 1), HiredCat("煤球", 0)};
  record->cats[0]->energy = 0.0f;
  record->cats[1]->hungry = 12.75f;
  record->cats[1]->charCharge = 0.4f;
  // About 9.9e19, also more than an unsigned 64-bit number can hold (about 1.8e19).
  record->cats[2]->charCount = engine::BigInteger("98765432109876543210");
  for (const char* key : {"自动喂食器", "咖啡机", "机械键盘", "遮光窗帘", "护眼台灯", "修正笔"})
    record->items.push_back(Bought(key));
  // The same text is added twice on purpose: owned texts are a list with repeats, so the record
  // ends with three keys, not two.
  record->textTemplate->AddTemplate(*TextTemplateData::datas().Find("呼噜"));
  record->textTemplate->AddTemplate(*TextTemplateData::datas().Find("呼噜"));
  record->textTemplate->AddTemplate(*TextTemplateData::datas().Find("猫爪"));
  record->textTemplate->template_ = u"HULU";
  // Leaves the typing position inside the four letters of the current text, so a load that started
  // the text over would be noticed.
  record->textTemplate->typingIndex = 2;
  record->shopTextUnlocked = record->shopCatUnlocked = record->shopItemUnlocked = true;
  return record;
}

}  // namespace

TEST_F(SaveDataPlayerTest, NewGameIsWrittenAsTheNewGameText) {
  SaveDataHelper::Save(*SaveDataHelper::NewSave<SaveDataPlayer>(), "player");
  // Compared byte for byte, so a change to a saved field's name, order or starting value shows up
  // here, and the expected text has to change with it.
  EXPECT_EQ(ReadFile("player"), testing_support::kNewPlayer);
}

TEST_F(SaveDataPlayerTest, LongPlayReadsBackEqualAndWritesBackByteForByte) {
  const auto played = LongPlay();
  SaveDataHelper::Save(*played, "player");
  const std::string written = ReadFile("player");
  ASSERT_NE(written.find("123456789012345678901234567890"), std::string::npos) << written;

  const auto loaded = SaveDataHelper::Load<SaveDataPlayer>("player");
  // Mending a value while reading logs an error, so a clean log means the file was taken as it
  // stood.
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
  EXPECT_EQ(loaded->time.hour, 21);
  EXPECT_EQ(loaded->time.minute, 47);
  EXPECT_EQ(loaded->time.second, 13.625f);
  EXPECT_EQ(loaded->catCoins, played->catCoins);
  ASSERT_EQ(loaded->cats.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Floats are compared with == on purpose: the text form must give back the identical value,
    // not a near one.
    const Cat &a = *played->cats[i], &b = *loaded->cats[i];
    EXPECT_EQ(b.catKey, a.catKey);
    EXPECT_EQ(b.charPerSecond, a.charPerSecond);
    EXPECT_EQ(b.energy, a.energy);
    EXPECT_EQ(b.hungry, a.hungry);
    EXPECT_EQ(b.charCharge, a.charCharge);
    EXPECT_EQ(b.charCount, a.charCount);
    EXPECT_EQ(b.state(), a.state());
  }
  ASSERT_EQ(loaded->items.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    // The references let typeid look at the object's real class rather than at Item, which proves
    // that each subclass came back as itself. Inside this loop `written` hides the file text of
    // the same name.
    const Item &read = *loaded->items[i], &written = *played->items[i];
    EXPECT_EQ(typeid(read), typeid(written)) << "item " << i;
    EXPECT_EQ(loaded->items[i]->itemKey, played->items[i]->itemKey);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<Item_Corrector>(loaded->items[5])->probability, 0.1f);
  EXPECT_EQ(loaded->textTemplate->templateKeys, played->textTemplate->templateKeys);
  EXPECT_EQ(loaded->textTemplate->template_, u"HULU");
  EXPECT_EQ(loaded->textTemplate->typingIndex, 2);
  // The repeated key is walked twice, so three keys give three templates.
  EXPECT_EQ(std::ranges::distance(loaded->textTemplate->GetTemplateEnumerable()), 3);
  EXPECT_TRUE(loaded->shopTextUnlocked && loaded->shopCatUnlocked && loaded->shopItemUnlocked);

  // The second save must equal the first, which also catches anything that loading drops, reorders
  // or adds and that the comparisons above do not look at.
  SaveDataHelper::Save(*loaded, "player");
  EXPECT_EQ(ReadFile("player"), written);
}

// What the play screen, the shops and the items rely on is there after any load.
TEST_F(SaveDataPlayerTest, AFileWithoutItsPartsLoadsWithEmptyOnes) {
  // The counts are those after loading, when null entries have been dropped: in the last case
  // three cat entries leave one, and two item entries leave one.
  struct Case {
    const char* file;
    size_t cats, items;
  };
  const Case cases[] = {
      {R"({})", 0, 0},
      {R"({"cats":null,"items":null,"textTemplate":null})", 0, 0},
      {R"({"cats":[null],"textTemplate":null})", 0, 0},
      {R"({"cats":[null,{"catKey":"阿橘","charPerSecond":2.0},null],"items":[null,{"$type":"Item_DeskLamp, )"
       R"(Thimbleworth","itemKey":"护眼台灯","speedMul":0.5}]})",
       1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Capture starts before the load, so that the line announcing a read save can be looked for
    // afterwards.
    engine::Log::StartCapture();
    const auto record = LoadText(c.file);
    ASSERT_NE(record->textTemplate, nullptr);
    EXPECT_EQ(record->cats.size(), c.cats);
    EXPECT_EQ(record->items.size(), c.items);
    for (const auto& cat : record->cats) EXPECT_NE(cat, nullptr);
    for (const auto& item : record->items) EXPECT_NE(item, nullptr);
    EXPECT_TRUE(engine::Log::Contains("读取存档: ", engine::LogLevel::Info))
        << "it is the player's file, not a new game";
  }
  // A mended file writes back whole: the next save holds the cat and the item that were there.
  SaveDataHelper::Save(*LoadText(cases[3].file), "player");
  // The numbers are the file's own. Dropping the nulls around the cat and the item does not set
  // them up again from their data.
  EXPECT_NE(ReadFile("player").find(R"("catKey":"阿橘","charPerSecond":2.0)"), std::string::npos);
  EXPECT_NE(ReadFile("player").find(R"("speedMul":0.5)"), std::string::npos);
}

TEST_F(SaveDataPlayerTest, NonFiniteNumbersGoBackToWhatAFreshCatOrItemHas) {
  // Numbers that are not finite stand in the file as the strings "NaN", "Infinity" and
  // "-Infinity". Each one is replaced by itself, so one bad field does not cost the rest of its
  // cat or item. The second cat and the second item have keys without data, which tests the
  // fallback when there is nothing to look up.
  const auto record =
      LoadText(R"({"time":{"hour":7,"minute":3,"second":"NaN"},"cats":[)"
               R"({"catKey":"煤球","charPerSecond":"Infinity","energy":"NaN","hungry":"-Infinity","charCharge":"NaN"},)"
               R"({"catKey":"没有这只猫","charPerSecond":"NaN","energy":3.0,"hungry":4.0}],"items":[)"
               R"({"$type":"Item_AutoCoffe, Thimbleworth","itemKey":"咖啡机","feed":"Infinity"},)"
               R"({"$type":"Item_Keyboard, Thimbleworth","itemKey":"不存在","speedMul":"NaN"},)"
               R"({"$type":"Item_Corrector, Thimbleworth","itemKey":"修正笔","probability":0.25}]})");
  ASSERT_EQ(record->cats.size(), 2u);
  const Cat& coal = *record->cats[0];
  // 50, 120 and 120 are what a freshly set up cat of this key has; the charge of a fresh cat is 0.
  EXPECT_EQ(coal.charPerSecond, 50.0f);
  EXPECT_EQ(coal.energy, 120.0f);
  EXPECT_EQ(coal.hungry, 120.0f);
  EXPECT_EQ(coal.charCharge, 0.0f);
  const Cat& stray = *record->cats[1];
  EXPECT_EQ(stray.charPerSecond, 0.0f) << "no data: the speed of nothing";
  EXPECT_EQ(stray.energy, 3.0f) << "finite values stay";
  // A cat without data still answers a price.
  EXPECT_EQ(stray.GetUpgradePrice(), 200);
  ASSERT_EQ(record->items.size(), 3u);
  EXPECT_EQ(std::dynamic_pointer_cast<Item_AutoCoffe>(record->items[0])->feed, 1.0f);
  EXPECT_EQ(std::dynamic_pointer_cast<Item_Keyboard>(record->items[1])->speedMul, 0.1f) << "unknown key: SetUp's value";
  EXPECT_EQ(std::dynamic_pointer_cast<Item_Corrector>(record->items[2])->probability, 0.25f);
  EXPECT_EQ(record->time.second, 0.0f);
  EXPECT_EQ(record->time.minute, 3);
  // These eight paths are the eight non-finite values of the file. Each is logged with the
  // record's name, the place in its list and the field, so a player can find it.
  for (const char* field : {"cats[0].charPerSecond", "cats[0].energy", "cats[0].hungry", "cats[0].charCharge",
                            "cats[1].charPerSecond", "items[0].feed", "items[1].speedMul", "time.second"})
    EXPECT_TRUE(engine::Log::Contains(std::string("player: ") + field + " was ", engine::LogLevel::Error))
        << field << "\n"
        << LogText();
  // Finite values next to mended ones are neither changed nor reported.
  EXPECT_FALSE(engine::Log::Contains("cats[1].energy", engine::LogLevel::Error));
  EXPECT_FALSE(engine::Log::Contains("items[2]", engine::LogLevel::Error));
}

// A charge that no step could type comes only from a hand edit: it goes back to 0 on reading,
// while a speed of any size and a cat without data stay as the file has them.
TEST_F(SaveDataPlayerTest, AChargeOfTheStepBoundOrMoreGoesBackToZero) {
  // The bound is 10000 and is itself out of range: 4e7 and 10000.0 become 0, while 9999.5 stays.
  // The first cat also has a huge speed, to show that the speed is not held to this bound.
  const auto record = LoadText(
      R"({"cats":[{"catKey":"阿橘","charPerSecond":1e38,"charCharge":4e7},{"catKey":"奶糖","charCharge":10000.0},)"
      R"({"catKey":"煤球","charCharge":9999.5},{"catKey":"没有这只猫","charPerSecond":5.0,"charCharge":0.5}]})");
  ASSERT_EQ(record->cats.size(), 4u);
  EXPECT_EQ(record->cats[0]->charCharge, 0.0f);
  EXPECT_EQ(record->cats[0]->charPerSecond, 1e38f) << "a step bounds what a speed types";
  EXPECT_EQ(record->cats[1]->charCharge, 0.0f);
  EXPECT_EQ(record->cats[2]->charCharge, 9999.5f);
  EXPECT_EQ(record->cats[3]->catKey, "没有这只猫");
  // The check on the charge needs no cat data, so a charge in range survives under an unknown key.
  EXPECT_EQ(record->cats[3]->charCharge, 0.5f);
  EXPECT_TRUE(engine::Log::Contains("player: cats[0].charCharge was 4e+07", engine::LogLevel::Error)) << LogText();
  EXPECT_TRUE(engine::Log::Contains("player: cats[1].charCharge was 10000", engine::LogLevel::Error)) << LogText();
  EXPECT_FALSE(engine::Log::Contains("cats[2]", engine::LogLevel::Error)) << LogText();
}

TEST_F(SaveDataPlayerTest, ResetKeepsTheRecordAndLeavesOldHoldersTheirCats) {
  const auto record = LongPlay();
  // Kept as a bare address, to show below that the reset refills the same object and that pointers
  // to the record stay good.
  const SaveDataPlayer* same = record.get();
  // What a holder can keep across the reset: a cat (a shared object) and the text state.
  const std::shared_ptr<Cat> heldCat = record->cats[0];
  // The cat's saved text is a snapshot of all its saved fields, so any change the reset made to
  // them would show.
  const std::string catBefore = engine::Serialize(*heldCat, SaveDataHelper::SerializerSettings());
  const auto heldText = record->textTemplate;

  record->InitAsNew();
  EXPECT_EQ(record.get(), same);
  EXPECT_TRUE(record->cats.empty());
  EXPECT_TRUE(record->items.empty());
  // The reset gives the record a new text state instead of emptying the old one; that is why the
  // held one still has its three keys further down.
  EXPECT_NE(record->textTemplate, heldText);
  EXPECT_TRUE(record->textTemplate->templateKeys.empty());
  EXPECT_EQ(record->catCoins, 0);
  EXPECT_EQ(record->time.hour, 6);
  EXPECT_FALSE(record->shopTextUnlocked || record->shopCatUnlocked || record->shopItemUnlocked);
  EXPECT_EQ(engine::Serialize(*heldCat, SaveDataHelper::SerializerSettings()), catBefore);
  EXPECT_EQ(std::find(record->cats.begin(), record->cats.end(), heldCat), record->cats.end());
  EXPECT_EQ(heldText->templateKeys.size(), 3u);
  SaveDataHelper::Save(*record, "player");
  // A reset record must be written exactly as a new game is, so a field that InitAsNew forgets to
  // put back would show here if it is saved.
  EXPECT_EQ(ReadFile("player"), testing_support::kNewPlayer);
}
