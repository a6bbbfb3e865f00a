// The play screen's parts on the real window template, driven through the pointer, the
// physical keys and the event system: keys with slide typing and the key mirror, floating
// texts, cat rows and item icons.
#include <utf8.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/Skin.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "Runtime/Audio/AudioController.h"
#include "UI/Common/Script/UI_FloatText.h"
#include "UI/Common/Script/UI_KeyboardButton.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/HUD/Script/UI_CatViewer.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/HUD/Script/UI_ItemViewer.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "assets/ui/GameScreens.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame

// Characters as the play screen's character hook sees them, in handling order.
std::u16string gHandled;
void Record(char16_t& ch) {
  gHandled.push_back(ch);
}

class PlayPartsTest : public screens_test::GameScreens {
 protected:
  void Play() {
    ASSERT_NO_FATAL_FAILURE(GameScreens::Play());
    gHandled.clear();
    hud->BEFORE_HANDLE_CHAR += &Record;
  }
  engine::GameObject* Key(const std::string& name) { return Part("UI_HUD", "Desk/Keyboard/Key_" + name); }
  UI_KeyboardButton* Button(const std::string& name) { return Key(name)->GetComponent<UI_KeyboardButton>(); }
  void MoveTo(engine::GameObject* target) {
    engine::InputState::SimulatePointerMove(ScreenPoint(target));
    Frames(1);
  }
  UI_CatViewer* Row(size_t i) { return hud->catContent->GetChild(i)->gameObject()->GetComponent<UI_CatViewer>(); }
  // The labels of the floating texts in drawing order, the newest last.
  static std::vector<std::string> Floats() {
    std::vector<std::string> texts;
    if (engine::GameObject* root = UI_FloatText::poolRoot())
      for (engine::Transform* child : root->transform()->children())
        texts.push_back(child->gameObject()->GetComponent<UI_FloatText>()->text->text());
    return texts;
  }
};

TEST_F(PlayPartsTest, KeysTypeOnPressAndOnceForEachKeyASlideEnters) {
  Play();
  Frames(1, kStep);
  ASSERT_EQ(Button("Q")->keyCode, u'Q');
  ASSERT_EQ(Button("Star")->keyCode, u'☆');
  EXPECT_EQ(Button("Star")->text->text(), "☆");

  Press(ScreenPoint(Key("Q")));
  EXPECT_TRUE(Button("Q")->isPointerDown());
  MoveTo(Key("W"));
  MoveTo(Key("E"));
  MoveTo(Key("R"));
  EXPECT_EQ(gHandled, u"QWER");
  for (const char* left : {"Q", "W", "E"}) EXPECT_FALSE(Button(left)->isPointerDown()) << left << " was left";
  EXPECT_TRUE(Button("R")->isPointerDown());
  MoveTo(Key("E"));
  EXPECT_EQ(gHandled, u"QWERE") << "sliding back types again";
  Release();
  EXPECT_FALSE(Button("E")->isPointerDown()) << "the key a slide ended on lets go with the button";
  EXPECT_EQ(player().catCoins, 5);
  // Each character floated from its own key: the newest label is the E of the slide back, from
  // E's place (a new frame for each move, so the same key may float again).
  const auto floats = Floats();
  ASSERT_GE(floats.size(), 4u);
  EXPECT_EQ(floats.back(), "E");
  const UI_FloatText* last =
      UI_FloatText::poolRoot()->transform()->children().back()->gameObject()->GetComponent<UI_FloatText>();
  EXPECT_EQ(last->startPos, Key("E")->transform()->position());

  // Moving with no button held types nothing.
  for (const char* name : {"A", "S", "D", "F"}) MoveTo(Key(name));
  EXPECT_EQ(gHandled, u"QWERE");

  // The secondary button types without the pressed look.
  engine::InputState::SimulatePointerMove(ScreenPoint(Key("Z")));
  engine::InputState::SimulateMouseButton(engine::MouseButton::Right, true);
  Frames(1);
  EXPECT_EQ(gHandled, u"QWEREZ");
  EXPECT_FALSE(Button("Z")->isPointerDown());
  engine::InputState::SimulateMouseButton(engine::MouseButton::Right, false);
  Frames(1);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayPartsTest, PhysicalKeysTypeOncePerPressAndOnlyOnTheirKeys) {
  Play();
  Frames(1);
  // A while a pointer rests on another key: once on the way down, never while held.
  engine::InputState::SimulatePointerMove(ScreenPoint(Key("P")));
  // The keys poll after or before the play screen's frame: the character is handled by the next.
  engine::InputState::SimulateKey(engine::Key::A, true);
  Frames(2);
  EXPECT_EQ(gHandled, u"A");
  EXPECT_TRUE(Button("A")->isPointerDown()) << "pressed look while held";
  Frames(30);
  EXPECT_EQ(gHandled, u"A") << "no repeat while held";
  engine::InputState::SimulateKey(engine::Key::A, false);
  Frames(1);
  EXPECT_FALSE(Button("A")->isPointerDown());
  engine::InputState::SimulateKey(engine::Key::A, true);
  Frames(2);
  EXPECT_EQ(gHandled, u"AA");
  engine::InputState::SimulateKey(engine::Key::A, false);

  // The comma key types the refresh key; space, digits and punctuation type nothing.
  for (engine::Key key :
       {engine::Key::Comma, engine::Key::Space, engine::Key::Digit1, engine::Key::Period, engine::Key::Semicolon}) {
    engine::InputState::SimulateKey(key, true);
    Frames(1);
    engine::InputState::SimulateKey(key, false);
    Frames(2);
  }
  EXPECT_EQ(gHandled, u"AA☆");

  // Two keys going down in one frame queue two characters.
  engine::InputState::SimulateKey(engine::Key::M, true);
  engine::InputState::SimulateKey(engine::Key::Q, true);
  Frames(2);
  ASSERT_EQ(gHandled.size(), 5u);
  EXPECT_EQ(std::u16string(gHandled, 3), u"QM") << "in the keys' order of handling";
  engine::InputState::SimulateKey(engine::Key::M, false);
  engine::InputState::SimulateKey(engine::Key::Q, false);
  Frames(1);
}

TEST_F(PlayPartsTest, APhysicalKeyPressedAndReleasedInOneFrameTypesOnceAndKeepsItsPressedLook) {
  Play();
  Frames(1);
  engine::InputState::SimulateKey(engine::Key::K, true);
  engine::InputState::SimulateKey(engine::Key::K, false);
  Frames(2);
  EXPECT_EQ(gHandled, u"K");
  EXPECT_TRUE(Button("K")->isPointerDown()) << "only the press was delivered";
  engine::InputState::SimulateKey(engine::Key::K, true);
  Frames(1);
  engine::InputState::SimulateKey(engine::Key::K, false);
  Frames(2);
  EXPECT_EQ(gHandled, u"KK");
  EXPECT_FALSE(Button("K")->isPointerDown()) << "let go by the next release";
}

TEST_F(PlayPartsTest, OneFloatingTextStartsPerExactPositionUntilTheNextReset) {
  StartGame();  // no play screen: nothing resets the positions between frames
  const glm::vec3 p(400.0f, 300.0f, 0.0f);
  UI_FloatText::ShowFloatText(p, 75.0f, 0.5f, u"A", engine::Color::White());
  engine::GameObject* root = UI_FloatText::poolRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "FloatTextPool");
  EXPECT_EQ(root->transform()->parent(), windows().transform());
  auto* canvas = root->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, 1001);

  UI_FloatText::ShowFloatText(p, 75.0f, 0.5f, u"B", engine::Color::Red());
  EXPECT_EQ(Floats(), std::vector<std::string>({"A"})) << "the first call's text";
  for (const glm::vec3& other : {p + glm::vec3(0.0f, 0.0f, 0.001f), p + glm::vec3(0.5f, 0.0f, 0.0f)})
    UI_FloatText::ShowFloatText(other, 75.0f, 0.5f, u"C", engine::Color::Red());
  EXPECT_EQ(Floats().size(), 3u) << "a position differing in any component floats too";
  UI_FloatText::ResetDirtyPos();
  UI_FloatText::ShowFloatText(p, 30.0f, 0.5f, u"D", engine::Color::Red());
  EXPECT_EQ(Floats().size(), 4u) << "after the reset, while the first still rises";

  // The pop, rise and fade, then the label goes back and frees its position.
  auto* d = root->transform()->children().back()->gameObject()->GetComponent<UI_FloatText>();
  EXPECT_EQ(d->text->text(), "D");
  EXPECT_EQ(d->text->color, engine::Color::Red());
  EXPECT_NEAR(d->transform()->localScale.x, 0.1f, 1e-6f);
  const float y0 = d->transform()->localPosition.y;
  Frames(15);
  EXPECT_GT(d->transform()->localScale.x, 0.9f);
  EXPECT_GT(d->transform()->localPosition.y, y0 + 25.0f);
  EXPECT_GT(d->canvasGroup->alpha, 0.0f);
  Frames(16);
  EXPECT_EQ(d->canvasGroup->alpha, 0.0f);
  EXPECT_NEAR(d->transform()->localPosition.y, y0 + 30.0f, 1e-3f);
  EXPECT_EQ(UI_FloatText::dirtyCount(), 0u) << "every label that ended freed its position";
  EXPECT_TRUE(d->gameObject()->activeSelf());

  // Released labels are reused oldest first; more at once than free makes the pool grow.
  for (int i = 0; i < 6; ++i)
    UI_FloatText::ShowFloatText(glm::vec3(10.0f * i, 0.0f, 0.0f), 0.0f, 0.5f, u"E", engine::Color::White());
  EXPECT_EQ(root->transform()->childCount(), 6u);
  auto* still = root->transform()->children().back()->gameObject()->GetComponent<UI_FloatText>();
  const float y1 = still->transform()->localPosition.y;
  Frames(40);
  EXPECT_EQ(still->transform()->localPosition.y, y1) << "a rise of 0 stays in place";
  EXPECT_EQ(root->transform()->childCount(), 6u) << "never shrinks";
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayPartsTest, WindowsOverThePlayScreenCoverItsFloatsAndTheFloatsCoverThePlayScreen) {
  Play();
  hud->TypeIn(glm::vec3(0.0f), u'Q');
  hud->OnBtn_ShopCat();
  Frames(1);
  std::vector<std::string> order;
  for (const engine::Canvas* canvas : engine::UISystem::Get().sortedCanvases())
    order.push_back(canvas->gameObject()->name());
  EXPECT_EQ(order,
            (std::vector<std::string>{"UI", "LayerBase", "LayerFloat", "FloatTextPool", "LayerPop", "LayerTop"}));
  EXPECT_EQ(windows().GetWindow("UI_HUD")->transform()->parent()->gameObject()->name(), "LayerBase");
  for (const char* key : {"UI_Shop", "UI_Setting", "UI_Staff"})
    EXPECT_EQ(windows().GetWindow(key)->transform()->parent()->gameObject()->name(), "LayerPop") << key;
  EXPECT_EQ(windows().GetWindow("UI_Popup")->transform()->parent()->gameObject()->name(), "LayerTop");
}

TEST_F(PlayPartsTest, AReusedFloatingTextDrawsAboveTheOnesStillRising) {
  Play();
  const auto tap = [&](const char* key) {
    Press(ScreenPoint(Key(key)));
    Release();
  };
  tap("Q");
  Frames(14);
  tap("W");
  Frames(16);  // Q's half second is over, W's is not
  tap("E");    // takes the label Q gave back
  const auto& labels = UI_FloatText::poolRoot()->transform()->children();
  ASSERT_EQ(labels.size(), 2u);
  const auto* newest = labels.back()->gameObject()->GetComponent<UI_FloatText>();
  const auto* rising = labels.front()->gameObject()->GetComponent<UI_FloatText>();
  EXPECT_EQ(newest->text->text(), "E");
  EXPECT_EQ(rising->text->text(), "W");
  EXPECT_GT(rising->canvasGroup->alpha, 0.0f);
}

TEST_F(PlayPartsTest, ACatRowTypesItsChargeFromItsPositionAndTiresAboutAUnitASecond) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  player().time.hour = 10;
  Frames(1, kStep);
  UI_CatViewer* row = Row(0);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->cat, cat);
  gHandled.clear();
  const engine::BigInteger coins = player().catCoins;

  // A charge of 2.5 types two letters and keeps a half; exactly 1 waits.
  cat->charCharge = 2.5f;
  engine::Random::Script({1.0f, 0.0f, 0.0f, 0.999f});  // hunger ×1.1, energy ×0.9, then Q and M
  const float hungry = cat->hungry, energy = cat->energy;
  Frames(1, kStep);
  EXPECT_EQ(gHandled, u"QM");
  EXPECT_FLOAT_EQ(cat->charCharge, 0.5f);
  EXPECT_EQ(cat->charCount, 2);
  EXPECT_EQ(player().catCoins, coins + 2);
  EXPECT_NEAR(hungry - cat->hungry, kStep * 1.1f, 1e-5f);
  EXPECT_NEAR(energy - cat->energy, kStep * 0.9f, 1e-5f);
  EXPECT_EQ(Floats().back().size(), 1u);
  cat->charCharge = 1.0f;
  Frames(1, kStep);
  EXPECT_EQ(gHandled.size(), 2u) << "a charge of exactly 1 waits";

  // 1000 a second: about 20 letters a step, all from the row's position, one float for them.
  cat->charPerSecond = 1000.0f;
  cat->charCharge = 0.0f;
  const size_t before = Floats().size();
  Frames(1, kStep);
  EXPECT_GE(gHandled.size(), 2u + 19u);
  EXPECT_LE(gHandled.size(), 2u + 20u);
  for (char16_t ch : gHandled) EXPECT_TRUE(ch >= u'A' && ch <= u'Z') << "letters only, never the refresh key";
  EXPECT_LE(Floats().size(), before + 1) << "letters of one step share one position";
  EXPECT_EQ(
      UI_FloatText::poolRoot()->transform()->children().back()->gameObject()->GetComponent<UI_FloatText>()->startPos,
      row->transform()->position());

  // About one unit a second, never below 0.
  cat->charPerSecond = 0.0f;
  cat->energy = 50.0f;
  cat->hungry = 50.0f;
  Frames(50, kStep);
  EXPECT_NEAR(cat->energy, 49.0f, 0.1f);
  EXPECT_NEAR(cat->hungry, 49.0f, 0.1f);
  cat->energy = 0.01f;
  Frames(1, kStep);
  EXPECT_EQ(cat->energy, 0.0f);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

// However large the speed or the charge, one step types at most the bound and drops the rest,
// with one line in the log for the cat; the float limit (2^24 and up, where taking 1 off a
// charge changes nothing) is inside that bound.
TEST_F(PlayPartsTest, ACatTypesAtMostTheBoundInAStepWhateverItsSpeedOrCharge) {
  Play();
  struct Case {
    const char* what;
    float speed, charge;
  };
  const Case cases[] = {
      {"a speed of 1e38", 1e38f, 0.0f},
      {"a charge at the float limit", 0.0f, 16777216.0f},
      {"a charge of 4e7", 0.0f, 4e7f},
      {"an endless speed", std::numeric_limits<float>::infinity(), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().cats.clear();
    Frames(1, kStep);
    auto cat = Hire("阿橘");
    Frames(1, kStep);
    cat->charPerSecond = c.speed;
    cat->charCharge = c.charge;
    gHandled.clear();
    engine::Log::StartCapture();
    Frames(1, kStep);  // the step types, the same frame's drain pays
    EXPECT_EQ(gHandled.size(), size_t{Cat::kMaxLettersPerStep});
    EXPECT_EQ(cat->charCount, Cat::kMaxLettersPerStep);
    EXPECT_EQ(cat->charCharge, 1.0f) << "the bound's letters leave 1 for the next step";
    Frames(3, kStep);
    int lines = 0;
    for (const auto& line : engine::Log::Captured())
      lines += line.text.find("is more than 10000 letters") != std::string::npos;
    EXPECT_EQ(lines, 1) << LogText();
  }
}

// A cat or item of a key this game has no data for (another version's, a hand edit) keeps its
// place in the record and goes back into the file as it came; the screen shows no row for it,
// names it once in the log, and the rest of every frame runs: the other cat's row, the other
// item's icon, the shop buttons.
TEST_F(PlayPartsTest, EntriesWithoutDataAreSkippedAfterOneErrorAndWrittenBackUnchanged) {
  Play();
  auto stray = std::make_shared<Cat>();
  stray->catKey = "不存在的猫";
  stray->charPerSecond = 40.0f;
  stray->energy = stray->hungry = 100.0f;
  player().cats.push_back(stray);
  auto orange = Hire("阿橘");
  auto unknown = Item::CreateItem(**ItemData::datas().Find("机械键盘"));
  unknown->itemKey = "不存在的道具";
  player().items.push_back(unknown);
  player().items.push_back(Item::CreateItem(*ItemData::datas().Find("护眼台灯")));
  player().catCoins = 20;
  engine::Log::StartCapture();
  Frames(60, kStep);

  auto shown = [](engine::Transform* parent) {
    size_t count = 0;
    for (engine::Transform* child : parent->children()) count += child->gameObject()->activeSelf();
    return count;
  };
  EXPECT_EQ(Row(0)->cat, orange) << "the first row is the cat the game knows";
  EXPECT_EQ(shown(hud->catContent.get()), 1u) << "no row for the stray";
  auto* icon = hud->itemContent->GetChild(0)->gameObject()->GetComponent<UI_ItemViewer>();
  EXPECT_EQ(icon->icon->sprite, (*ItemData::datas().Find("护眼台灯"))->icon);
  EXPECT_EQ(shown(hud->itemContent.get()), 1u);
  EXPECT_TRUE(hud->shopCat->activeSelf()) << "the frame ran to its end";
  EXPECT_EQ(stray->charCount, 0) << "a cat without a row types nothing";
  const auto& lines = engine::Log::Captured();
  ASSERT_EQ(lines.size(), 2u) << LogText();
  EXPECT_NE(lines[0].text.find("'不存在的猫'"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[1].text.find("'不存在的道具'"), std::string::npos) << lines[1].text;

  Click("UI_HUD", "Desk/ExitToMain");
  const std::string saved = ReadFile("player");
  EXPECT_NE(saved.find(R"({"catKey":"不存在的猫","charPerSecond":40.0,"energy":)"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("speedMul":0.1,"itemKey":"不存在的道具"})"), std::string::npos) << saved;
}

TEST_F(PlayPartsTest, TheStatusTextNamesTheCatItsStateSpeedAndWork) {
  Play();
  auto cat = Hire("阿橘");
  cat->charCount = 1234567;
  Frames(1);  // the row takes its cat
  struct Case {
    int hour;
    float speed, energy, hungry;
    const char* state;
    const char* shownSpeed;
    int animatorState;
  };
  const Case cases[] = {
      {12, 0.4f, 50, 50, "平静", "0.4", 0},
      {16, 6.0f, 50, 50, "<color=orange>精神</color>", "12", 0},
      {10, 1.256f, 50, 50, "平静", "1.26", 0},
      {10, 40.0f, 0, 50, "<color=red>疲惫 </color>", "4", 1},
      {10, 40.0f, 50, 0, "<color=red>饥饿 </color>", "4", 1},
      {3, 40.0f, 0, 0, "<color=red>疲惫 </color><color=red>饥饿 </color>", "8", 1},
  };
  for (const Case& c : cases) {
    player().time.hour = c.hour;
    cat->charPerSecond = c.speed;
    cat->energy = c.energy + (c.energy > 0 ? 1.0f : 0.0f);  // a step's drain keeps it above 0
    cat->hungry = c.hungry + (c.hungry > 0 ? 1.0f : 0.0f);
    cat->charCharge = 0.0f;
    Frames(1, 0.0f);  // no fixed step: nothing drains or types
    const std::string expected = std::string("<align=\"center\">阿橘</align>\n状态：") + c.state + "\n打字速度：" +
                                 c.shownSpeed + "/s\n工作量：1M字符\n";
    EXPECT_EQ(Row(0)->textInfo->text(), expected) << "hour " << c.hour;
    engine::Animator& animator = *Row(0)->spineAnimationController->animator;
    EXPECT_EQ(animator.GetInteger("state"), c.animatorState) << "hour " << c.hour;
    const float random = animator.GetFloat("random");
    EXPECT_TRUE(random >= 0.0f && random <= 1.0f);
  }
}

TEST_F(PlayPartsTest, ATypingCatClicksAtMostEveryFifthOfASecondAndCarriesNothingOver) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  Frames(10, kStep);
  ASSERT_EQ(Playing("鼠标点击"), 0);
  const auto typeOne = [&] {
    cat->charCharge = 1.5f;
    Frames(1, kStep);
  };
  typeOne();
  EXPECT_EQ(Playing("鼠标点击"), 1);
  Frames(4, kStep);  // the click (0.04 s) has ended; 0.1 s since it
  ASSERT_EQ(Playing("鼠标点击"), 0);
  typeOne();
  EXPECT_EQ(Playing("鼠标点击"), 0) << "within the cooldown";
  for (int i = 0; i < 15; ++i) {
    Frames(1, kStep);
    EXPECT_EQ(Playing("鼠标点击"), 0) << "typing within the cooldown is not remembered";
  }
  typeOne();
  EXPECT_EQ(Playing("鼠标点击"), 1);
}

TEST_F(PlayPartsTest, ARowSetsTheSkinOfEachNewCatAndAgainAfterBeingDisabled) {
  Play();
  Hire("阿橘");
  Frames(1);
  auto* skeleton = Row(0)->spineAnimationController->gameObject()->GetComponent<engine::SkeletonGraphic>();
  ASSERT_NE(skeleton, nullptr);
  auto skinName = [&] { return skeleton->skeleton()->skin() ? skeleton->skeleton()->skin()->name() : ""; };
  EXPECT_EQ(skinName(), "阿橘");
  player().cats[0] = std::make_shared<::Cat>();
  player().cats[0]->SetUp(*CatData::datas().Find("煤球"));
  Frames(1);
  EXPECT_EQ(skinName(), "煤球");
  // Same cat, skin changed by hand: a reassignment keeps it until the row is disabled.
  Row(0)->spineAnimationController->SetSkin("奶糖");
  Frames(1);
  EXPECT_EQ(skinName(), "奶糖");
  Row(0)->gameObject()->SetActive(false);
  EXPECT_EQ(Row(0)->cat, nullptr);
  Frames(1);
  EXPECT_EQ(skinName(), "煤球");
}

TEST_F(PlayPartsTest, AnItemIconShowsItsPictureAndOpensItsPopup) {
  Play();
  std::shared_ptr<ItemData> data = *ItemData::datas().Find("护眼台灯");
  player().items.push_back(Item::CreateItem(data));
  Frames(3);
  auto* viewer = hud->itemContent->GetChild(0)->gameObject()->GetComponent<UI_ItemViewer>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->icon->sprite, data->icon);
  EXPECT_EQ(viewer->btn->onClick.listenerCount(), 1u) << "one listener, however many frames rendered it";

  Click("UI_HUD", "Desk/Items/ItemIcon");
  auto* popup = windows().GetWindow<UI_Popup>("UI_Popup");
  ASSERT_TRUE(popup->showing());
  EXPECT_EQ(popup->textTitle->text(), "护眼台灯");
  EXPECT_EQ(popup->textContex->text(), utf8::utf16to8(data->description));
  EXPECT_FALSE(popup->btn1->gameObject()->activeSelf());
  EXPECT_FALSE(popup->btn2->gameObject()->activeSelf());
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayPartsTest, ASlideWithAnotherButtonTypesOnlyWhereItWentDown) {
  Play();
  Frames(1);
  engine::InputState::SimulatePointerMove(ScreenPoint(Key("Z")));
  engine::InputState::SimulateMouseButton(engine::MouseButton::Right, true);
  Frames(1);
  MoveTo(Key("X"));
  MoveTo(Key("C"));
  EXPECT_EQ(gHandled, u"Z");
  engine::InputState::SimulateMouseButton(engine::MouseButton::Right, false);
  Frames(1);
  // The event system enters with the primary button's data; an entry that names another button
  // while a press is on is refused by the key itself.
  const auto enter = [&](const char* key, engine::PointerEventData::InputButton button) {
    engine::PointerEventData data;
    data.button = button;
    data.eligibleForClick = true;
    engine::ExecuteEvents::Execute(Key(key), &engine::IPointerEnterHandler::OnPointerEnter, data);
    Frames(1);
  };
  enter("V", engine::PointerEventData::InputButton::Right);
  EXPECT_EQ(gHandled, u"Z");
  enter("B", engine::PointerEventData::InputButton::Left);
  EXPECT_EQ(gHandled, u"ZB");
}

TEST_F(PlayPartsTest, DawnAndDuskDoubleTheSpeedAndLiftTheMoodFromTheirFirstHourToTheirLast) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 4.0f;
  Frames(1);
  struct Case {
    int hour;
    const char* state;
    const char* speed;
  };
  const char* lively = "<color=orange>精神</color>";
  const Case cases[] = {
      {1, "平静", "4"},  {2, lively, "8"},  {6, lively, "8"},  {7, "平静", "4"},
      {14, "平静", "4"}, {15, lively, "8"}, {19, lively, "8"}, {20, "平静", "4"},
  };
  for (const Case& c : cases) {
    player().time.hour = c.hour;
    Frames(1, 0.0f);  // no fixed step: nothing drains
    const std::string line = std::string("状态：") + c.state + "\n打字速度：" + c.speed + "/s\n";
    EXPECT_NE(Row(0)->textInfo->text().find(line), std::string::npos)
        << "hour " << c.hour << ": " << Row(0)->textInfo->text();
  }
}

TEST_F(PlayPartsTest, ATypingRowSetsTheTypeTriggerAtMostOncePerFifteenHundredthsOfASecond) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  Frames(10, kStep);
  engine::Animator& animator = *Row(0)->spineAnimationController->animator;
  animator.SetEnabled(false);  // held, so a trigger stays set until the test reads it
  std::string fired;
  for (int step = 0; step < 18; ++step) {
    animator.ResetTrigger("type");
    cat->charCharge = step == 16 ? 0.0f : 1.5f;  // one letter a step, none in step 16
    Frames(1, kStep);
    fired += animator.GetBool("type") ? '1' : '.';
  }
  EXPECT_EQ(fired, "1.......1........1") << "again 0.16 s later; a step without a letter sets none";
}

TEST_F(PlayPartsTest, ARowReadsTheSpeedBeforeItsStepDrainsTheCatToNoLowerThan0) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  player().time.hour = 10;
  Frames(1, kStep);
  gHandled.clear();
  cat->charPerSecond = 100.0f;
  cat->charCharge = 0.0f;
  cat->energy = 0.01f;  // both 0 after this step's drain
  cat->hungry = 0.01f;
  Frames(1, kStep);
  EXPECT_EQ(cat->energy, 0.0f);
  EXPECT_EQ(cat->hungry, 0.0f);
  EXPECT_FLOAT_EQ(cat->charCharge, 1.0f) << "2 at the rested speed, one letter typed";
  EXPECT_EQ(gHandled.size(), 1u);
}

TEST_F(PlayPartsTest, ATypingCatClicksAgainAsSoonAsTheCooldownHasRunOut) {
  Play();
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  Frames(10, kStep);
  cat->charCharge = 1.5f;
  Frames(1, kStep);
  ASSERT_EQ(Playing("鼠标点击"), 1);
  Frames(10, kStep);
  const int sounding = Playing("鼠标点击");
  cat->charCharge = 1.5f;
  Frames(1, kStep);
  EXPECT_EQ(Playing("鼠标点击"), sounding + 1) << "0.22 s after the last click";
}

TEST_F(PlayPartsTest, AShowHidesEveryRowSoThatItsFirstFrameSetsTheSkinsAfresh) {
  Play();
  Hire("阿橘");
  Frames(1);
  auto* skeleton = Row(0)->spineAnimationController->gameObject()->GetComponent<engine::SkeletonGraphic>();
  ASSERT_NE(skeleton, nullptr);
  Row(0)->spineAnimationController->SetSkin("奶糖");
  // Back to the menu, and started again while the play screen is still closing.
  hud->OnBtn_ExitToMain();
  Frames(1);
  ASSERT_TRUE(hud->gameObject()->activeSelf());
  windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
  EXPECT_FALSE(Row(0)->gameObject()->activeSelf()) << "hidden by the show";
  Frames(1);
  EXPECT_TRUE(Row(0)->gameObject()->activeSelf());
  EXPECT_EQ(skeleton->skeleton()->skin()->name(), "阿橘");
}

TEST_F(PlayPartsTest, TheFloatingTextsPoolIsTheWorldsSoANewWorldStartsWithoutOne) {
  Play();
  Press(ScreenPoint(Key("Q")));
  Release();
  ASSERT_NE(UI_FloatText::pool(), nullptr);
  NewWorld();
  EXPECT_EQ(UI_FloatText::pool(), nullptr);
  EXPECT_EQ(UI_FloatText::poolRoot(), nullptr);
}

}  // namespace
