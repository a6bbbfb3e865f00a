// The six office item kinds on a started game: the speed items' hours, the corrector and the
// feeders, and how they join and leave the play screen's hook chains.
#include <memory>

#include "Engine/Core/Random.h"
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"
#include "GameData/_Script/DynamicData/Item_Keyboard.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "assets/ui/GameScreens.h"

namespace {

class ItemKindsTest : public screens_test::GameScreens {
 protected:
  // The order matters: the play screen's window is fetched once the game has started. If it is
  // missing, the failed assertion in SetUp keeps the test body from running with a null hud.
  void SetUp() override {
    GameScreens::SetUp();
    StartGame();
    hud = windows().GetWindow<UI_HUD>("UI_HUD");
    ASSERT_NE(hud, nullptr);
  }
  template <class Kind>
  std::shared_ptr<Kind> Make(const char* key) {
    // Makes a new item on every call, so two calls with one key give separate items. The key must
    // be in the item table, because the entry found is used at once. The cast gives null if the
    // data names another kind; EXPECT is used since ASSERT can't stand in a function that returns
    // a value.
    auto item = std::dynamic_pointer_cast<Kind>(Item::CreateItem(*ItemData::datas().Find(key)->get()));
    EXPECT_NE(item, nullptr) << key;
    return item;
  }
};

// The two flags say whether the curtains and the lamp should act at that time; the keyboard acts
// at every hour and needs none.
struct HourCase {
  int hour, minute;
  bool curtains, lamp;
};

// The rows sit on the edges: curtains act from 7:00 to 14:59, the lamp from 20:00 through midnight
// to 1:59. An hour of -3 counts as night for the lamp.
TEST_F(ItemKindsTest, SpeedItemsMultiplyAtTheirHours) {
  auto curtains = Make<Item_BlackoutCurtains>("遮光窗帘");
  auto lamp = Make<Item_DeskLamp>("护眼台灯");
  auto keyboard = Make<Item_Keyboard>("机械键盘");
  const HourCase cases[] = {
      {6, 59, false, false}, {7, 0, true, false},    {14, 59, true, false}, {15, 0, false, false}, {1, 59, false, true},
      {2, 0, false, false},  {19, 59, false, false}, {20, 0, false, true},  {23, 59, false, true}, {-3, 0, false, true},
  };
  // The item's 0.1 is a gain on top of one: 10 x 1.1 = 11.
  const float boosted = 10.0f * (0.1f + 1.0f);
  for (const HourCase& c : cases) {
    player().time.hour = c.hour;
    player().time.minute = c.minute;
    // HandleCPS changes its argument in place, so v goes back to 10 before each item; otherwise
    // the gains would multiply.
    float v = 10.0f;
    curtains->HandleCPS(v);
    EXPECT_EQ(v, c.curtains ? boosted : 10.0f) << "curtains at " << c.hour << ":" << c.minute;
    v = 10.0f;
    lamp->HandleCPS(v);
    EXPECT_EQ(v, c.lamp ? boosted : 10.0f) << "lamp at " << c.hour << ":" << c.minute;
    v = 10.0f;
    keyboard->HandleCPS(v);
    EXPECT_EQ(v, boosted) << "keyboard at " << c.hour << ":" << c.minute;
  }
}

TEST_F(ItemKindsTest, StartAndEndJoinAndLeaveTheChains) {
  auto lamp = Make<Item_DeskLamp>("护眼台灯");
  auto keyboard = Make<Item_Keyboard>("机械键盘");
  auto corrector = Make<Item_Corrector>("修正笔");
  lamp->End();
  EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD) << "ending an item that never started changes nothing";
  lamp->Start();
  keyboard->Start();
  corrector->Start();
  // Both speed items join the speed chain, while the corrector joins the chain run before a
  // character is handled.
  EXPECT_EQ(hud->EVENT_HANDEL_CHAR_PER_SECOD.count(), 2u);
  EXPECT_EQ(hud->BEFORE_HANDLE_CHAR.count(), 1u);
  lamp->End();
  ASSERT_EQ(hud->EVENT_HANDEL_CHAR_PER_SECOD.count(), 1u);
  float v = 10.0f;
  // The keyboard is the one left because it acts at any hour, so the result does not depend on the
  // clock of the new game.
  hud->EVENT_HANDEL_CHAR_PER_SECOD.Invoke(v);
  EXPECT_EQ(v, 11.0f) << "the keyboard's handler stays";
  keyboard->End();
  corrector->End();
  EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
  EXPECT_FALSE(hud->BEFORE_HANDLE_CHAR);
}

TEST_F(ItemKindsTest, AnItemGoneWithoutItsEndLeavesNoHandlerBehind) {
  // A new game replaces the item list without ending the items.
  auto lamp = Make<Item_DeskLamp>("护眼台灯");
  auto corrector = Make<Item_Corrector>("修正笔");
  lamp->Start();
  // The second Start adds a second handler. End takes one away, so one is still on the chain when
  // the item goes.
  lamp->Start();
  corrector->Start();
  lamp->End();
  EXPECT_EQ(hud->EVENT_HANDEL_CHAR_PER_SECOD.count(), 1u) << "one End takes out one Start's handler";
  // Dropping the pointers must take the remaining handlers along. A handler that kept its item
  // alive would stay on the chain and fail the checks below.
  lamp.reset();
  corrector.reset();
  EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
  EXPECT_FALSE(hud->BEFORE_HANDLE_CHAR);
  float v = 10.0f;
  // Invoking an empty chain is allowed and leaves the value as it was.
  hud->EVENT_HANDEL_CHAR_PER_SECOD.Invoke(v);
  EXPECT_EQ(v, 10.0f);
}

TEST_F(ItemKindsTest, EachSpeedKindActsThroughTheChainFromItsStartToItsEnd) {
  struct Row {
    std::shared_ptr<Item> item;
    int hour;  // one at which it acts
  };
  // Each item is ended before the next one starts, so 11 comes from a single handler; two together
  // would give about 12.1.
  for (const Row& row : {Row{Make<Item_BlackoutCurtains>("遮光窗帘"), 9}, Row{Make<Item_DeskLamp>("护眼台灯"), 22},
                         Row{Make<Item_Keyboard>("机械键盘"), 12}}) {
    SCOPED_TRACE(row.item->itemKey);
    player().time.hour = row.hour;
    row.item->Start();
    ASSERT_TRUE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
    float v = 10.0f;
    hud->EVENT_HANDEL_CHAR_PER_SECOD.Invoke(v);
    EXPECT_EQ(v, 11.0f);
    row.item->End();
    EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
  }
}

TEST_F(ItemKindsTest, ACorrectorOfProbabilityOneTypesTheExpectedCharacter) {
  auto corrector = Make<Item_Corrector>("修正笔");
  corrector->probability = 1.0f;  // as a hand-edited file may hold it
  TextTemplate& text = *player().textTemplate;
  text.template_ = u"HULU";
  // Index 1 of HULU expects U. A wrong letter, the right letter and the refresh key must all come
  // out as U.
  text.typingIndex = 1;
  for (char16_t typed : {u'Q', u'U', UI_HUD::REFRESH_KEY}) {
    char16_t ch = typed;
    corrector->HandleChar(ch);
    EXPECT_EQ(ch, u'U');
  }
  // No text in progress: unchanged, and no random number drawn.
  for (auto [current, index] : {std::pair{std::u16string(u""), 0}, {std::u16string(u"HULU"), 4}}) {
    text.template_ = current;
    text.typingIndex = index;
    // At probability 1 any draw would correct, so the scripted 0 must still be waiting afterwards.
    // The two cases are an empty text and an index equal to the length, 4 of 4.
    engine::Random::Script({0.0f});
    char16_t ch = u'Q';
    corrector->HandleChar(ch);
    EXPECT_EQ(ch, u'Q');
    EXPECT_EQ(engine::Random::value(), 0.0f) << "the scripted draw is still there";
  }
  // The default chance: a draw above it leaves the character.
  auto usual = Make<Item_Corrector>("修正笔");
  text.template_ = u"HULU";
  text.typingIndex = 0;
  // The chance is 0.1: a draw of 0.5 lies above it and leaves Q, while the second draw equals it
  // and gives H, the letter at index 0.
  engine::Random::Script({0.5f, 0.1f});
  char16_t ch = u'Q';
  usual->HandleChar(ch);
  EXPECT_EQ(ch, u'Q');
  usual->HandleChar(ch);
  EXPECT_EQ(ch, u'H') << "a draw of exactly the chance corrects";
}

TEST_F(ItemKindsTest, FeedersRaiseEveryCatPastItsMaximum) {
  for (const char* key : {"阿橘", "奶糖"}) {
    auto cat = std::make_shared<::Cat>();
    cat->SetUp(*CatData::datas().Find(key));
    player().cats.push_back(cat);
  }
  auto feeder = Make<Item_AutoFeeder>("自动喂食器");
  auto coffee = Make<Item_AutoCoffe>("咖啡机");
  const float hunger0 = player().cats[0]->hungry, energy1 = player().cats[1]->energy;
  // 500 steps of 0.02 s make 10 s, and at 1 per second that adds 10. The feeders do not clamp, so
  // each value ends 10 above the kind's maximum; the tolerance covers rounding over the many small
  // sums.
  for (int i = 0; i < 500; ++i) {
    feeder->Update(0.02f);
    coffee->Update(0.02f);
  }
  for (const auto& cat : player().cats) {
    EXPECT_NEAR(cat->hungry, cat->catData()->defaultHunger + 10.0f, 1e-2f) << cat->catKey;
    EXPECT_NEAR(cat->energy, cat->catData()->defaultEnergy + 10.0f, 1e-2f) << cat->catKey;
  }
  EXPECT_GT(player().cats[0]->hungry, hunger0);
  // The next refresh brings a value above the maximum back to it.
  player().cats[1]->AddEnergy(10.0f);
  // AddEnergy clamps after adding, so even a positive amount brings the raised value down to the
  // maximum.
  EXPECT_EQ(player().cats[1]->energy, player().cats[1]->catData()->defaultEnergy);
  EXPECT_LT(player().cats[1]->energy, energy1 + 10.0f);
}

}  // namespace
