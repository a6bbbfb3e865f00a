// A new game played through the real event system: the start button, pointer presses and a
// slide across the keys, a physical key held down, the cat shop's unlock, a text bought through
// the record and typed to its end, the refresh key, the auto-save and the way back to the menu.
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Json/JsonSerializer.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Common/SaveData.h"
#include "UI/Common/Script/UI_FloatText.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "assets/ui/GameScreens.h"

namespace {

class PlayScreenFlowTest : public screens_test::GameScreens {
 protected:
  glm::vec2 Key(const char* name) { return ScreenPoint(Part("UI_HUD", std::string("Desk/Keyboard/Key_") + name)); }
  void Slide(glm::vec2 to) {
    engine::InputState::SimulatePointerMove(to);
    Frames(1);
  }
  void Tap(const char* key) {
    Press(Key(key));
    Release();
  }
  // Floating texts still visible under the pool's root.
  static int FloatsShowing() {
    engine::GameObject* root = UI_FloatText::poolRoot();
    if (!root) return 0;
    int count = 0;
    for (engine::Transform* child : root->transform()->children())
      if (auto* group = child->gameObject()->GetComponent<engine::CanvasGroup>(); group && group->alpha > 0.0f) ++count;
    return count;
  }
  // The label of the floating text started `back` texts before the newest.
  static std::string Floated(size_t back = 0) {
    const auto& children = UI_FloatText::poolRoot()->transform()->children();
    if (back >= children.size()) return "(none)";
    return children[children.size() - 1 - back]->gameObject()->GetComponent<UI_FloatText>()->text->text();
  }
  // Seconds since midnight on the record's clock.
  float ClockSeconds() { return (player().time.hour * 60.0f + player().time.minute) * 60.0f + player().time.second; }
};

TEST_F(PlayScreenFlowTest, ANewGamePlayedThroughThePointerAndTheKeyboard) {
  StartGame();
  engine::Log::StartCapture();
  Click("UI_Mainmenu", "Panel/Buttons/StartGame");
  hud = windows().GetWindow<UI_HUD>("UI_HUD");
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->showing());
  EXPECT_FALSE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_EQ(Playing("星光"), 1);
  EXPECT_EQ(PlayerSaves(), 2) << "once at the window's creation, once at its first showing frame";
  EXPECT_EQ(player().catCoins, 0);

  // Q pressed, then the held pointer slides over W and E onto R.
  Press(Key("Q"));
  Slide(Key("W"));
  Slide(Key("E"));
  Slide(Key("R"));
  Release();
  EXPECT_EQ(player().catCoins, 4);
  EXPECT_EQ(FloatsShowing(), 4);
  // With no key held, the pointer moving across keys types nothing.
  Slide(Key("T"));
  Slide(Key("Y"));
  EXPECT_EQ(player().catCoins, 4);

  // The physical A key types once however long it is held.
  engine::InputState::SimulateKey(engine::Key::A, true);
  Frames(30);
  engine::InputState::SimulateKey(engine::Key::A, false);
  Frames(1);
  EXPECT_EQ(player().catCoins, 5);

  // Nine catcoins and one character more: the cat shop's button.
  player().catCoins = 9;
  EXPECT_FALSE(hud->shopCat->activeSelf());
  Tap("S");
  EXPECT_EQ(player().catCoins, 10);
  EXPECT_TRUE(hud->shopCat->activeInHierarchy());

  // A text owned through the record: the next character completes the empty text and draws it.
  Own("呼噜");
  Tap("D");
  EXPECT_EQ(player().catCoins, 12);
  ASSERT_EQ(player().textTemplate->template_, u"HULU");
  Frames(90);  // that completion's sound ends
  ASSERT_EQ(Playing("完成"), 0);
  const engine::BigInteger worth = player().textTemplate->GetWorth();
  for (const char* key : {"H", "U", "L"}) Tap(key);
  EXPECT_EQ(player().textTemplate->typingIndex, 3);
  EXPECT_NE(hud->textInput->text().find(">HUL</color>U"), std::string::npos) << hud->textInput->text();
  Tap("U");
  EXPECT_EQ(player().catCoins, 12 + 4 + worth);
  EXPECT_EQ(Playing("完成"), 1);
  EXPECT_EQ(player().textTemplate->template_, u"HULU") << "the next text, the only one owned";
  EXPECT_EQ(player().textTemplate->typingIndex, 0);

  // '☆' refreshes the cats.
  auto cat = Hire("阿橘");
  cat->energy = 0.0f;
  cat->hungry = 45.0f;
  Frames(1);
  Tap("Star");
  EXPECT_NEAR(cat->energy, 10.0f, 0.1f) << "less the row's drain";
  EXPECT_NEAR(cat->hungry, 50.0f, 0.1f) << "capped at the maximum";

  // The auto-save comes again after its period.
  const int saves = PlayerSaves();
  Frames(60 * 60 + 1);
  EXPECT_EQ(PlayerSaves(), saves + 1);

  // Back to the menu: written at once, the menu's music.
  Click("UI_HUD", "Desk/ExitToMain");
  EXPECT_EQ(PlayerSaves(), saves + 2);
  EXPECT_TRUE(windows().GetWindow("UI_Mainmenu")->showing());
  EXPECT_FALSE(hud->showing());
  EXPECT_EQ(Playing("闪耀舞台"), 1);
  EXPECT_EQ(Playing("星光"), 0);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

// A window nobody looks at skips its drawing, nothing else: ten seconds of a late game give the
// same record, to the last letter, whether every frame is drawn or none.
TEST_F(PlayScreenFlowTest, ALateGameRunsTheSameWithItsFramesDrawnOrNot) {
  if (!engine::Font::Default()->valid()) GTEST_SKIP() << "no font for the game's texts on this machine";
  const std::string late =
      R"({"time":{"hour":4,"minute":30,"second":0.0,"normalize":0.1875},"catCoins":48211936,"cats":[)"
      R"({"catKey":"阿橘","charPerSecond":300.0,"energy":12.0,"hungry":70.0,"charCharge":0.0,"charCount":1843022,"accuracy":0.0,"state":0},)"
      R"({"catKey":"奶糖","charPerSecond":120.0,"energy":55.0,"hungry":3.0,"charCharge":0.0,"charCount":402115,"accuracy":0.0,"state":0}],)"
      R"("items":[{"$type":"Item_Corrector, Thimbleworth","probability":0.1,"itemKey":"修正笔"},)"
      R"({"$type":"Item_Keyboard, Thimbleworth","speedMul":0.1,"itemKey":"机械键盘"}],)"
      R"("textTemplate":{"templateKeys":["呼噜","猫爪","咪咪"],"template":"","typingIndex":0},)"
      R"("shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":true})";
  auto run = [&](bool drawing, uint64_t& presents) {
    NewWorld();
    engine::Random::Seed(777);
    auto renderer = std::make_unique<engine::HeadlessRenderer>(glm::ivec2(1280, 720));
    engine::HeadlessRenderer* counted = renderer.get();
    world->Service<engine::Display>().SetRenderer(std::move(renderer));
    WriteFile("player", late);
    StartGame();
    world->Service<engine::Display>().SetDrawing(drawing);
    windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
    Frames(600);
    presents = counted->presents();
    return engine::Serialize(*controller()->savePlayer, Quilmar::SaveDataHelper::SerializerSettings());
  };
  uint64_t drawn = 0, skipped = 0;
  const std::string everyFrame = run(true, drawn);
  const std::string noFrame = run(false, skipped);
  EXPECT_EQ(drawn, 630u);
  EXPECT_EQ(skipped, 30u) << "only the menu's frames before the switch";
  EXPECT_NE(everyFrame, late) << "the game went on";
  EXPECT_EQ(noFrame, everyFrame);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenFlowTest, TheCorrectedCharacterIsTheOneMatchedFloatedAndTestedForTheRefresh) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  auto pen = std::dynamic_pointer_cast<Item_Corrector>(Equip("修正笔"));
  ASSERT_NE(pen, nullptr);
  pen->probability = 1.0f;  // as a hand-edited save may hold: every character is corrected
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  Own("呼噜");
  ASSERT_NO_FATAL_FAILURE(PressStart());
  ASSERT_EQ(hud->BEFORE_HANDLE_CHAR.count(), 1u) << "started by the end of the opening";
  Tap("X");  // no current text: nothing to correct, the empty text completes and HULU is drawn
  ASSERT_EQ(player().textTemplate->template_, u"HULU");
  const engine::BigInteger worth = player().textTemplate->GetWorth();
  const engine::BigInteger before = player().catCoins;
  cat->energy = 0.0f;

  Tap("Star");
  EXPECT_EQ(player().textTemplate->typingIndex, 1) << "'☆' became H";
  EXPECT_EQ(Floated(), "H");
  EXPECT_EQ(cat->energy, 0.0f) << "a corrected '☆' refreshes no cat";
  for (const char* key : {"X", "X", "X"}) Tap(key);
  EXPECT_EQ(player().catCoins, before + 4 + worth) << "wrong keys completed HULU";
  EXPECT_EQ(player().textTemplate->typingIndex, 0);
  EXPECT_EQ(Floated(), "HULU");
  EXPECT_EQ(Floated(1), "U");
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(PlayScreenFlowTest, TheFixedStepTicksEveryItemWhileTheWindowObjectIsActive) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  for (const char* key : {"自动喂食器", "机械键盘", "咖啡机"}) Equip(key);
  auto cat = Hire("阿橘");
  cat->charPerSecond = 0.0f;
  ASSERT_NO_FATAL_FAILURE(PressStart());
  cat->energy = 40.0f;
  cat->hungry = 40.0f;
  Frames(250, 0.02f);  // 5 s: the row drains about 5 of each, the feeder and the coffee give 5 back
  EXPECT_NEAR(cat->hungry, 40.0f, 0.1f);
  EXPECT_NEAR(cat->energy, 40.0f, 0.1f);

  // The closing animation still turns the clock and ticks the items; hidden, nothing moves.
  hud->OnBtn_ExitToMain();
  float clock = ClockSeconds();
  Frames(1, 0.02f);
  ASSERT_TRUE(hud->gameObject()->activeSelf()) << "still closing";
  EXPECT_NEAR(ClockSeconds() - clock, 7.2f, 0.01f);
  EXPECT_NEAR(cat->hungry, 40.0f, 0.1f);
  Frames(60);
  ASSERT_FALSE(hud->gameObject()->activeSelf());
  clock = ClockSeconds();
  const float hungry = cat->hungry;
  Frames(60);
  EXPECT_EQ(ClockSeconds(), clock);
  EXPECT_EQ(cat->hungry, hungry);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
