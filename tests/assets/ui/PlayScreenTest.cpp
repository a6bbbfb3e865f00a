// The play screen's loop on the real window template: the queue drain with its pay, match and
// completion, the current text, the shop unlocks, the hints, the clock, the auto-save, and the
// way back to the menu.
#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Common/Utils.h"
#include "UI/Common/Script/UI_FloatText.h"
#include "UI/Common/Script/UI_KeyboardButton.h"
#include "UI/HUD/Script/UI_CatViewer.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "assets/ui/GameScreens.h"

namespace {

// Drives the play screen frame by frame and checks what it leaves in the player's record, its
// labels and buttons, the saves, the sounds and the floating texts. Type puts characters in the
// window's queue without handling them, so a test has to run a frame before it reads coins,
// matches or completions. Tests also write straight into the record, through text(), Collect or
// player(), and the window picks the change up in a later frame. The first showing frame already
// saves and chooses a hint, so tests that care about it open the window themselves instead of
// calling Play.
class PlayScreenTest : public screens_test::GameScreens {
 protected:
  TextTemplate& text() { return *player().textTemplate; }
  void Type(const std::u16string& chars, glm::vec3 from = glm::vec3(0.0f)) {
    for (char16_t ch : chars) hud->TypeIn(from, ch);
  }
  // Cats, texts and items up to the given counts; the items are the catalogue's last ones, so
  // that five leave out the feeder.
  void Collect(size_t cats, size_t texts, size_t items) {
    // The kinds repeat after the third cat, so a larger count gives duplicates; the screen goes by
    // the number of cats, not by distinct ones.
    const char* kinds[] = {"阿橘", "奶糖", "煤球"};
    player().cats.clear();
    for (size_t i = 0; i < cats; ++i) Hire(kinds[i % 3]);
    // A fresh record drops the current text and its typed position along with the owned keys, so
    // nothing carries over from the case before.
    player().textTemplate = std::make_shared<TextTemplate>();
    for (size_t i = 0; i < texts; ++i) Own("呼噜");
    player().items.clear();
    // Must not be asked for more items than the catalogue holds: the subtraction is unsigned, and
    // a wrapped result would skip every entry and leave the list empty.
    size_t skip = ItemData::datas().size() - items;
    for (const auto& [key, data] : ItemData::datas())
      if (skip == 0)
        player().items.push_back(Item::CreateItem(data));
      else
        --skip;
  }
};

// A quarter is a power of two, so repeated subtraction is exact in binary: 5 s is 20 frames, 15 s
// is 60 and 60 s is 240. A timer then reaches exactly zero on a known frame, which steps of 1/60 s
// can't promise.
constexpr float kExactFrame = 0.25f;  // a frame time that the timers count down without rounding

TEST_F(PlayScreenTest, TheTemplateHoldsTheKeysInKeyboardOrderAndOpensWithATween) {
  StartGame();
  windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
  hud = windows().GetWindow<UI_HUD>("UI_HUD");
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(hud->animationType, Quilmar::WindowAnimationType::None);
  EXPECT_TRUE(hud->canvasGroup);
  ASSERT_EQ(hud->keyboardButtons.size(), UI_HUD::KEYBOARD_KEYS.size());
  // The index ties each button to its entry in KEYBOARD_KEYS, so reordering the keys in the
  // template or in the table alone fails here.
  for (size_t i = 0; i < UI_HUD::KEYBOARD_KEYS.size(); ++i) {
    EXPECT_EQ(hud->keyboardButtons[i]->keyCode, UI_HUD::KEYBOARD_KEYS[i]) << i;
    EXPECT_TRUE(hud->keyboardButtons[i]->gameObject()->activeInHierarchy()) << i;
  }
  EXPECT_EQ(hud->keyboardButtons[26]->text->text(), "☆");
  for (auto* object :
       {hud->typeHint.get(), hud->catStateHint.get(), hud->shopTemplate.get(), hud->shopCat.get(), hud->shopItem.get(),
        hud->shopTemplateHint.get(), hud->shopCatHint.get(), hud->shopItemHint.get()})
    EXPECT_NE(object, nullptr);
  // Each list starts with one child, the template that further rows and icons are copied from.
  EXPECT_EQ(hud->catContent->childCount(), 1u);
  EXPECT_EQ(hud->itemContent->childCount(), 1u);
}

TEST_F(PlayScreenTest, TheCurrentTextShowsItsTypedPartInTheCorrectColour) {
  Play();
  struct Case {
    engine::Color color;
    const char16_t* current;
    int index;
    const char* shown;
  };
  // Each channel is clamped to 0..1, multiplied by 255 and cut down, not rounded: 0.5 gives 127.5
  // and so 7F, 0.25 gives 63.75 and so 3F, 0.999 gives 254.7 and so FE. 1.5 becomes FF, while
  // -0.25 and NaN become 00. The colour tags are written even when nothing has been typed.
  const Case cases[] = {
      {engine::Color::White(), u"ABC", 1, "<color=#FFFFFFFF>A</color>BC"},
      {engine::Color::White(), u"", 0, "<color=#FFFFFFFF></color>"},
      {{0.5f, 0.25f, 1.0f, 0.999f}, u"HULU", 4, "<color=#7F3FFFFE>HULU</color>"},
      {{0.0f, 1.0f, 0.0f, 1.0f}, u"MAOBI", 0, "<color=#00FF00FF></color>MAOBI"},
      {{1.5f, -0.25f, 1.0f, 1.0f}, u"", 0, "<color=#FF00FFFF></color>"},
      {{std::numeric_limits<float>::quiet_NaN(), 0.5f, 1.0f, 1.0f}, u"", 0, "<color=#007FFFFF></color>"},
  };
  for (const Case& c : cases) {
    hud->correctColor = c.color;
    text().template_ = c.current;
    // Index 4 of HULU marks the whole text as typed, yet it stays on show: completion is reached
    // by handling a character, and none is queued here.
    text().typingIndex = c.index;
    Frames(1);
    EXPECT_EQ(hud->textInput->text(), c.shown);
  }
}

TEST_F(PlayScreenTest, EveryCharacterPaysAndACompletedTextPaysItsWorthWithOneSound) {
  Play();
  // Nothing owned: every character counts as matched and nothing completes.
  Type(u"Q");
  EXPECT_EQ(player().catCoins, 0) << "paid only when the next frame takes it";
  Frames(1);
  EXPECT_EQ(player().catCoins, 1);
  EXPECT_TRUE(hud->typeHint->activeInHierarchy());
  EXPECT_EQ(Playing("完成"), 0);

  // One text owned: the empty text completes on the next character, worth 1, and HULU is drawn.
  Own("呼噜");
  // The character pays 1 and the completed empty text pays its worth of 1, so 1 coin becomes 3.
  Type(u"Z");
  Frames(1);
  EXPECT_EQ(player().catCoins, 3);
  EXPECT_EQ(text().template_, u"HULU");
  EXPECT_EQ(Playing("完成"), 1);
  // The typing hint is decided before the queue is drained, so the text drawn in the last frame
  // hides it only in this one.
  Frames(1);
  EXPECT_FALSE(hud->typeHint->activeInHierarchy()) << "a text is current now";
  Frames(80);  // the sound ends

  // A wrong letter pays and stays put; the refresh key refreshes the cats without matching.
  auto cat = Hire("阿橘");
  cat->energy = 75.0f;
  cat->hungry = 0.0f;
  // HULU expects an H, so both characters miss. Each still pays 1, taking 3 coins to 5, and the
  // missed star adds 10 to each need: energy would go from 75 to 85 but stops at 80, hunger goes
  // from 0 to 10.
  Type(u"X☆");
  Frames(1);
  EXPECT_EQ(player().catCoins, 5);
  EXPECT_EQ(text().typingIndex, 0);
  EXPECT_EQ(cat->energy, 80.0f) << "capped at the cat's maximum";
  EXPECT_EQ(cat->hungry, 10.0f);

  // HULU twice in one frame: both worths, one sound.
  const engine::BigInteger worth = text().GetWorth();
  EXPECT_EQ(worth, 222);
  // With a single text owned, the draw after the first completion gives HULU again, so the second
  // half of the queue matches it within the same frame.
  Type(u"HULUHULU");
  Frames(1);
  // Eight characters pay 8 and two completions pay 222 each, so 5 coins become 457.
  EXPECT_EQ(player().catCoins, 5 + 8 + 2 * worth);
  EXPECT_EQ(text().template_, u"HULU");
  EXPECT_EQ(text().typingIndex, 0);
  EXPECT_EQ(Playing("完成"), 1);
  // A completion 0.1 s after a completion sound stays silent, now and later.
  Frames(80);
  ASSERT_EQ(Playing("完成"), 0);
  Type(u"HULU");
  Frames(1);
  // Six frames and the one that handles the second word put the completions 7 frames apart, about
  // 0.117 s, which is still inside the cooldown.
  Frames(6);
  Type(u"HULU");
  Frames(1);
  EXPECT_EQ(text().typingIndex, 0) << "completed";
  EXPECT_EQ(Playing("完成"), 1);
  // Running on shows that the silent completion was dropped, not put off until the cooldown ends.
  Frames(20);
  EXPECT_EQ(Playing("完成"), 1);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenTest, ShopButtonsShowFromTheirThresholdsOnAndStay) {
  Play();
  EXPECT_FALSE(hud->shopCat->activeSelf());
  // One short of the cat shop's 10; the coin paid for the next character reaches it.
  player().catCoins = 9;
  Type(u"A");
  Frames(1);
  EXPECT_TRUE(player().shopCatUnlocked);
  EXPECT_TRUE(hud->shopCat->activeInHierarchy());
  EXPECT_FALSE(hud->shopTemplate->activeSelf());
  player().catCoins = 5;
  Frames(1);
  EXPECT_TRUE(hud->shopCat->activeInHierarchy()) << "spending does not lock it again";
  // No character is typed here: the thresholds are compared with the coins in each showing frame,
  // so 5000 opens the text shop (300) and the item shop (5000) together.
  player().catCoins = 5000;
  Frames(1);
  EXPECT_TRUE(hud->shopTemplate->activeInHierarchy());
  EXPECT_TRUE(hud->shopItem->activeInHierarchy());
}

TEST_F(PlayScreenTest, HintsFollowTheCatsAndTheCongratulationComesLast) {
  Play();
  auto cat = Hire("阿橘");
  cat->energy = 0.0f;
  // Called directly so that the choice doesn't wait for the hint timer. A cat at zero energy fixes
  // the line to the first hint, which makes the result certain.
  hud->RandomHint();
  EXPECT_EQ(hud->textHint->text(), UI_HUD::HINTS[0]);
  Frames(1);
  EXPECT_TRUE(hud->catStateHint->activeInHierarchy());
  Hire("奶糖");
  Hire("煤球");
  // Owning the same text 44 times is enough, because the congratulation compares the number of
  // keys and not which ones they are. The blank items below count in the same way.
  for (int i = 0; i < 44; ++i) Own("呼噜");
  for (int i = 0; i < 6; ++i) player().items.push_back(std::make_shared<Item>());
  hud->RandomHint();
  EXPECT_EQ(hud->textHint->text(), UI_HUD::HINT_ALL_UNLOCKED) << "even with a tired cat";
  cat->energy = 10.0f;
  // Five items no longer make a full collection, and with the cat rested no special line applies,
  // so the pick is random and only membership in HINTS can be checked.
  player().items.pop_back();
  Frames(1);
  EXPECT_FALSE(hud->catStateHint->activeInHierarchy());
  hud->RandomHint();
  EXPECT_NE(std::find(UI_HUD::HINTS.begin(), UI_HUD::HINTS.end(), hud->textHint->text()), UI_HUD::HINTS.end());
}

TEST_F(PlayScreenTest, TheTiredCatsRibbonOffersTheStarOnlyWhileATextIsBeingTyped) {
  Play();
  auto cat = Hire("阿橘");
  cat->energy = 0.0f;
  Frames(1);
  ASSERT_TRUE(hud->catStateHint->activeInHierarchy());
  auto* ribbon = hud->catStateHint->Find("Label")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(ribbon->text(), "猫猫累了！从著作开模买个模板，☆就能打气") << "no text: the star only types";
  Type(u"☆");
  Frames(1);
  EXPECT_EQ(cat->energy, 0.0f) << "with no text the star refreshes no cat, as the ribbon says";

  Own("呼噜");
  // The ribbon has its new wording in the same frame that draws the text, so its label is chosen
  // after the queue has been drained.
  Type(u"Q");  // completes the empty text: a text is drawn
  Frames(1);
  ASSERT_FALSE(text().template_.empty());
  EXPECT_EQ(ribbon->text(), "有猫猫累了或饿了，按☆打打气！");
  // HULU expects an H, so the star misses and therefore refreshes the cat; a matched star would
  // not.
  Type(u"☆");
  Frames(1);
  EXPECT_GT(cat->energy, 0.0f);
  EXPECT_EQ(ribbon->text(), "有猫猫累了或饿了，按☆打打气！");
}

TEST_F(PlayScreenTest, ItemsActFromTheEndOfTheOpeningUntilTheHideBegins) {
  StartGame();
  // Put into the record before the window opens, because the items are started once, at the end of
  // the opening.
  player().items.push_back(Item::CreateItem(*ItemData::datas().Find("机械键盘")));
  windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
  hud = windows().GetWindow<UI_HUD>("UI_HUD");
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->showing());
  EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD) << "the opening is a tween: the items wait for its end";
  Frames(30);
  EXPECT_EQ(hud->EVENT_HANDEL_CHAR_PER_SECOD.count(), 1u);
  ::Cat cat;
  cat.SetUp(*CatData::datas().Find("阿橘"));
  cat.charPerSecond = 4.0f;
  // The keyboard adds a tenth, so 4.0 becomes 4.4. For this cat the hours 5 and 19 double that to
  // 8.8, while 10 and 20 leave it at 4.4.
  for (auto [hour, speed] : {std::pair{10, 4.4f}, {5, 8.8f}, {19, 8.8f}, {20, 4.4f}}) {
    player().time.hour = hour;
    EXPECT_FLOAT_EQ(hud->GetCPS(cat), speed) << hour;
  }
  cat.energy = 0.0f;
  player().time.hour = 3;
  // An exhausted cat works at a fifth of its speed: 4.4 * 0.2 = 0.88, with no doubling at hour 3.
  EXPECT_NEAR(hud->GetCPS(cat), 0.88f, 1e-5f);
  // No frame runs between the hide and the check, so the items must be ended by the call itself
  // and not by the end of the closing animation.
  hud->Hide();
  EXPECT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD) << "ended as the hide begins";
}

TEST_F(PlayScreenTest, RowsAndIconsAreReusedByIndex) {
  Play();
  engine::Transform* rows = hud->catContent.get();
  engine::Transform* icons = hud->itemContent.get();
  ASSERT_EQ(rows->childCount(), 1u);
  EXPECT_FALSE(rows->GetChild(0)->gameObject()->activeSelf()) << "no cats: the template too is hidden";
  for (const char* key : {"阿橘", "奶糖", "煤球", "阿橘", "奶糖"}) Hire(key);
  for (const char* key : {"机械键盘", "修正笔"})
    player().items.push_back(Item::CreateItem(*ItemData::datas().Find(key)));
  Frames(1);
  ASSERT_EQ(rows->childCount(), 5u) << "four copies of child 0";
  // Kept to compare identity later: equal pointers in equal order prove that the rows were neither
  // destroyed, recreated nor moved.
  std::vector<engine::Transform*> first(rows->children().begin(), rows->children().end());
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(rows->GetChild(i)->gameObject()->activeSelf());
    // Row i shows cat i, even where two cats are of the same kind.
    EXPECT_EQ(rows->GetChild(i)->gameObject()->GetComponent<UI_CatViewer>()->cat, player().cats[i]);
  }
  EXPECT_EQ(icons->childCount(), 2u);
  EXPECT_EQ(Quilmar::Utils::ActiveChildCount(icons), 2);

  // Fewer cats than rows: rows 0 and 1 stay in use and rows 2 to 4 are switched off, ready for the
  // next hire.
  player().cats.resize(2);
  player().items.clear();
  Frames(1);
  ASSERT_EQ(rows->childCount(), 5u) << "never destroyed";
  EXPECT_EQ(std::vector<engine::Transform*>(rows->children().begin(), rows->children().end()), first);
  EXPECT_EQ(Quilmar::Utils::ActiveChildCount(rows), 2);
  EXPECT_TRUE(rows->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(rows->GetChild(2)->gameObject()->activeSelf());
  EXPECT_EQ(Quilmar::Utils::ActiveChildCount(icons), 0);
  player().cats.clear();
  Frames(1);
  EXPECT_EQ(Quilmar::Utils::ActiveChildCount(rows), 0);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenTest, TheClockRunsAtEveryFixedStep) {
  Play();
  player().time = HMSTime();
  player().time.hour = 10;
  // Each frame of 0.02 s makes one fixed step. 30 * 7.2 = 216 game seconds, which is 3 minutes and
  // 36 seconds.
  Frames(30, 0.02f);
  EXPECT_EQ(player().time.minute, 3);
  EXPECT_NEAR(player().time.second, 36.0f, 0.01f) << "30 steps of 7.2 game seconds";
}

TEST_F(PlayScreenTest, TheAutoSaveWritesAtTheFirstShowingFrameAndThenEveryPeriod) {
  StartGame();
  auto* menu = windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
  // Capturing starts before the window is created, so the save made during its creation is counted
  // too.
  engine::Log::StartCapture();
  menu->OnBtn_StartGame();
  hud = windows().GetWindow<UI_HUD>("UI_HUD");
  EXPECT_EQ(PlayerSaves(), 1) << "the window's creation hides it once, which writes";
  Frames(1);
  EXPECT_EQ(PlayerSaves(), 2) << "the first showing frame";
  Frames(59 * 60);
  EXPECT_EQ(PlayerSaves(), 2);
  // 59 s and these 61 frames make one frame more than the 60 s period; the spare frame absorbs the
  // rounding of 1/60 s steps.
  Frames(61);
  EXPECT_EQ(PlayerSaves(), 3);
  // A period below 5 s counts as 5.
  hud->autoSaveTime = 2.0f;
  Frames(60 * 60 + 2);
  EXPECT_EQ(PlayerSaves(), 4) << "the period already begun runs out first";
  // Taken literally, a period of 2 s would have saved twice within these 296 frames. With the
  // minimum of 5 s the save falls due around frame 300, which the four frames below reach.
  Frames(5 * 60 - 4);
  EXPECT_EQ(PlayerSaves(), 4);
  Frames(4);
  EXPECT_EQ(PlayerSaves(), 5);
}

TEST_F(PlayScreenTest, CharactersQueuedWhileClosingWaitForTheNextShow) {
  Play();
  Hire("阿橘");
  Frames(1);
  engine::Log::StartCapture();
  hud->OnBtn_ExitToMain();
  EXPECT_EQ(PlayerSaves(), 1) << "written as the hide begins";
  EXPECT_FALSE(hud->showing());
  EXPECT_TRUE(hud->gameObject()->activeSelf()) << "still closing";
  EXPECT_EQ(Playing("星光"), 0);
  EXPECT_EQ(Playing("闪耀舞台"), 1) << "the menu's music";
  const engine::BigInteger before = player().catCoins;
  // The closing window still accepts characters into its queue; it has merely stopped draining it,
  // so the coins stay as they are.
  Type(u"QWE");
  Frames(60);
  EXPECT_FALSE(hud->gameObject()->activeSelf());
  EXPECT_EQ(player().catCoins, before);
  EXPECT_TRUE(windows().GetWindow("UI_Mainmenu")->showing());
  hud->Hide();
  EXPECT_EQ(PlayerSaves(), 2) << "a hide of the hidden window writes too";

  windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
  EXPECT_EQ(Playing("星光"), 1);
  Frames(1);
  // No text is owned, so nothing completes and the three characters pay 1 each.
  EXPECT_EQ(player().catCoins, before + 3) << "handled in the first frame of the next show";
  EXPECT_EQ(hud->queuedCount(), 0u);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenTest, EachCharacterFloatsFromWhereItCameWithItsOwnRiseAndColour) {
  Play();
  auto cat = Hire("阿橘");
  // A cat that types nothing adds no coins or floats of its own, and zero energy makes any refresh
  // visible.
  cat->charPerSecond = 0.0f;
  cat->energy = 0.0f;
  Frames(1);
  // Each source gets its own position, because startPos is how the floats are told apart below.
  const glm::vec3 early(50, 40, 0), first(60, 40, 0), key(100, 40, 0), wrong(200, 40, 0), star(300, 40, 0),
      word(400, 40, 0);
  const glm::vec3 label = hud->textInput->transform()->position();
  // Frames of no time: every float stands where it started until the frames after.
  Type(u"☆", early);  // no current text: matched, and no cat is refreshed
  Frames(1, 0.0f);
  EXPECT_EQ(cat->energy, 0.0f) << "'☆' with no current text refreshes no cat";
  Own("呼噜");
  Type(u"Q", first);  // completes the empty text, draws HULU
  Frames(1, 0.0f);
  ASSERT_EQ(text().template_, u"HULU");
  Type(u"H", key);
  Type(u"X", wrong);
  Type(u"☆", star);
  // H has matched and the two misses left the typed position alone, so ULU finishes HULU. Its
  // three letters share one position and give a single float, showing the first U.
  Type(u"ULU", word);
  Frames(1, 0.0f);
  // Exact, because a frame of no time drains nothing from the cat.
  EXPECT_EQ(cat->energy, 10.0f) << "'☆' that does not match refreshes";

  struct Float {
    glm::vec3 from;
    const char* text;
    float rise;
    engine::Color color;
  };
  // A match rises by 75 and a miss by 30. The missed star keeps the correct colour since it did
  // its work, and the completed word floats from the text line instead of from a key.
  const Float expected[] = {
      {early, "☆", 75.0f, hud->correctColor}, {key, "H", 75.0f, hud->correctColor},
      {wrong, "X", 30.0f, hud->errorColor},   {star, "☆", 30.0f, hud->correctColor},
      {word, "U", 75.0f, hud->correctColor},  {label, "HULU", 75.0f, hud->correctColor},
  };
  // Were the two colours equal, the colour checks below could not tell a miss from a match.
  ASSERT_NE(hud->correctColor, hud->errorColor);
  std::vector<std::pair<UI_FloatText*, float>> started;
  int fromWord = 0;
  for (engine::Transform* child : UI_FloatText::poolRoot()->transform()->children())
    if (child->gameObject()->GetComponent<UI_FloatText>()->startPos == word) ++fromWord;
  EXPECT_EQ(fromWord, 1) << "one float per position and frame";
  for (const Float& f : expected) {
    UI_FloatText* found = nullptr;
    for (engine::Transform* child : UI_FloatText::poolRoot()->transform()->children()) {
      auto* t = child->gameObject()->GetComponent<UI_FloatText>();
      if (t->startPos == f.from && t->text->text() == f.text) found = t;
    }
    ASSERT_NE(found, nullptr) << f.text << " from " << f.from.x;
    EXPECT_EQ(found->text->color, f.color) << f.text << " from " << f.from.x;
    // No time has passed since the floats started, so this height is their starting point and the
    // later difference is the full rise.
    started.emplace_back(found, found->transform()->localPosition.y);
  }
  Frames(40);  // every float has risen all the way
  for (size_t i = 0; i < started.size(); ++i)
    EXPECT_NEAR(started[i].first->transform()->localPosition.y - started[i].second, expected[i].rise, 1e-3f)
        << expected[i].text << " from " << expected[i].from.x;
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenTest, EachShopOpensAtItsThresholdAndNotOneCatcoinBefore) {
  Play();
  struct Case {
    int threshold;
    bool SaveDataPlayer::*flag;
    engine::Handle<engine::GameObject> UI_HUD::*button;
  };
  // The order must ascend: an unlock is kept for good, so a case with more coins placed first
  // would already have opened the shops tested after it.
  const Case cases[] = {
      {10, &SaveDataPlayer::shopCatUnlocked, &UI_HUD::shopCat},
      {300, &SaveDataPlayer::shopTextUnlocked, &UI_HUD::shopTemplate},
      {5000, &SaveDataPlayer::shopItemUnlocked, &UI_HUD::shopItem},
  };
  for (const Case& c : cases) {
    // Two characters at 1 coin each step over the edge: for the cat shop 8 becomes 9, still
    // locked, and then 10, unlocked.
    player().catCoins = c.threshold - 2;
    Type(u"A");
    Frames(1);
    EXPECT_FALSE(player().*c.flag) << "at " << c.threshold - 1;
    EXPECT_FALSE((hud->*c.button)->activeSelf()) << "at " << c.threshold - 1;
    Type(u"A");
    Frames(1);
    EXPECT_TRUE(player().*c.flag) << "at " << c.threshold;
    EXPECT_TRUE((hud->*c.button)->activeInHierarchy()) << "at " << c.threshold;
  }
}

TEST_F(PlayScreenTest, TheHintLineChangesOnItsTimerAndCongratulatesOnlyForEverything) {
  ASSERT_NO_FATAL_FAILURE(StartWithoutFrames());
  Frames(1, kExactFrame);  // the first showing frame picks a line and reloads the timer to 15 s
  Frames(2, kExactFrame);  // the opening ends: the items it starts are the new game's, none
  ASSERT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
  Collect(3, 44, 6);  // never started, so they can be replaced case by case
  // With the two frames after the reload this makes 59 frames of 0.25 s, or 14.75 s; the next
  // frame completes 15 s.
  Frames(57, kExactFrame);
  EXPECT_NE(hud->textHint->text(), UI_HUD::HINT_ALL_UNLOCKED) << "14.75 s: not yet";
  hud->hintChangeTime = 2.0f;  // used as 5 s from the next reload on
  Frames(1, kExactFrame);
  EXPECT_EQ(hud->textHint->text(), UI_HUD::HINT_ALL_UNLOCKED) << "15 s";

  enum Shown { kCongratulation, kTired, kAnyHint };
  struct Case {
    size_t cats, texts, items;
    bool hungryCat;
    Shown shown;
  };
  // The congratulation needs 3 cats, 44 texts and 6 items at once; one short in any of them falls
  // back to the hints. A hungry cat fixes the line to the tired hint only when the collection is
  // incomplete.
  const Case cases[] = {
      {2, 44, 6, false, kAnyHint},       {3, 44, 6, false, kCongratulation}, {3, 43, 6, false, kAnyHint},
      {3, 44, 6, true, kCongratulation}, {3, 44, 5, false, kAnyHint},        {3, 44, 5, true, kTired},
  };
  Shown before = kCongratulation;
  const auto holds = [&](Shown shown) {
    const std::string& line = hud->textHint->text();
    if (shown == kCongratulation) return line == UI_HUD::HINT_ALL_UNLOCKED;
    if (shown == kTired) return line == UI_HUD::HINTS[0];
    return std::find(UI_HUD::HINTS.begin(), UI_HUD::HINTS.end(), line) != UI_HUD::HINTS.end();
  };
  for (const Case& c : cases) {
    Collect(c.cats, c.texts, c.items);
    if (c.hungryCat) player().cats[1]->hungry = 0.0f;
    // The collection has already changed, but the line from the previous case must stand until the
    // 20th frame: 19 * 0.25 = 4.75 s.
    Frames(19, kExactFrame);
    EXPECT_TRUE(holds(before)) << c.cats << " cats, " << c.texts << " texts, " << c.items << " items: 4.75 s";
    Frames(1, kExactFrame);
    EXPECT_TRUE(holds(c.shown)) << c.cats << " cats, " << c.texts << " texts, " << c.items << " items: 5 s";
    if (c.shown == kTired) {
      EXPECT_TRUE(hud->catStateHint->activeInHierarchy()) << "a hungry cat";
    }
    before = c.shown;
  }

  // Any of the six lines may come up.
  Collect(0, 0, 0);
  // With nothing owned, neither the congratulation nor a tired cat fixes the line. If the six
  // lines are equally likely, 60 picks miss one of them in roughly one run in ten thousand.
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    Frames(20, kExactFrame);
    seen.insert(hud->textHint->text());
  }
  EXPECT_EQ(seen, std::set<std::string>(UI_HUD::HINTS.begin(), UI_HUD::HINTS.end()));
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenTest, TheAutoSaveReloadsItsFullPeriodWhenItsTimerReachesZero) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  engine::Log::StartCapture();
  windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
  ASSERT_EQ(PlayerSaves(), 1);
  Frames(1, kExactFrame);
  EXPECT_EQ(PlayerSaves(), 2) << "the first showing frame, 0.25 s past the timer's 0";
  // Were the overshoot of 0.25 s carried over, the timer would have started from 59.75 and saved
  // on the last of these 239 frames.
  Frames(239, kExactFrame);
  EXPECT_EQ(PlayerSaves(), 2) << "59.75 s later: the overshoot is not carried";
  Frames(1, kExactFrame);
  EXPECT_EQ(PlayerSaves(), 3) << "60 s later, the timer at exactly 0";
}

TEST_F(PlayScreenTest, TheSaveAndTheTypingHintComeBeforeTheQueueAndTheBadgesAfterIt) {
  // The queue has to be filled before the first showing frame, so that the save, the hints and the
  // draining all fall in that one frame and their order shows.
  ASSERT_NO_FATAL_FAILURE(StartWithoutFrames());
  Own("呼噜");
  Type(u"QZ");  // Q completes the empty text (1 + its worth 1), Z misses the new HULU
  Frames(1);
  ASSERT_EQ(player().catCoins, 3);
  // The file still holds 0 coins although the record has 3 after the same frame.
  EXPECT_NE(ReadFile("player").find("\"catCoins\":0,"), std::string::npos) << "saved before the queue";
  EXPECT_TRUE(hud->typeHint->activeSelf()) << "decided before the queue drew a text";
  EXPECT_TRUE(hud->shopTemplateHint->activeSelf()) << "a 4-letter text costs 2, below the 3 after the queue";
  Frames(1);
  EXPECT_FALSE(hud->typeHint->activeSelf());
}

TEST_F(PlayScreenTest, TheCompletionSoundReturnsAsSoonAsItsCooldownHasRunOut) {
  Play();
  Own("呼噜");
  Type(u"Q");
  Frames(90);  // HULU drawn, that completion's sound ended
  ASSERT_EQ(Playing("完成"), 0);
  // The X misses the newly drawn HULU and leaves its position at 0, so the next HULU can complete
  // it from the start.
  Type(u"HULUX");
  Frames(1);
  EXPECT_EQ(Playing("完成"), 1) << "a completion counts though a miss follows it in the frame";
  Frames(12);
  // The first sound may or may not still be playing after 12 frames, so the check below counts
  // from here instead of expecting a fixed number.
  const int sounding = Playing("完成");
  Type(u"HULU");
  // 13 frames are about 0.217 s, which is past the cooldown, while the 7 frames of the earlier
  // sound test are not.
  Frames(1);
  EXPECT_EQ(Playing("完成"), sounding + 1) << "13 frames after the last sound";
}

}  // namespace
