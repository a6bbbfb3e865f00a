/*
 * Feeds pointer moves and button presses into the UI system and checks what is hit, which events
 * arrive and in what order. A test builds canvases with Rect and Box, queues input with PointerTo
 * and Button, and calls Frames so that the input is processed. Raycast tests ask for the object at
 * a point; button tests count clicks and read the visual state. Pointer tests compare a log filled
 * by Record, where a plus sign marks that the pointer is still eligible for a click.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UISystem.h"
#include "UiTestKit.h"

namespace {
using namespace engine;
using ui_test::Record;
using ui_test::UiTest;

using UiRaycastTest = UiTest;

// Turns a miss into a readable name, so a comparison never dereferences null and a failure shows
// what was hit.
std::string HitName(glm::vec2 p) {
  GameObject* hit = UISystem::Get().Raycast(p);
  return hit ? hit->name() : "(nothing)";
}

TEST_F(UiRaycastTest, TopmostCanvasWinsAndOverridingCanvasesSortOnTheirOwn) {
  GameObject* windows = RootCanvas("Windows", 0);
  // Rect makes a bare rectangle and Box one with an Image. Base and Fader cover the screen but
  // catch nothing themselves, so their boxes decide each hit.
  GameObject* base = Rect("Base", windows, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  Box("Under", base, {200, 200});
  GameObject* popups = RootCanvas("Popups", 5);
  GameObject* fader = Rect("Fader", popups, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  Box("Popup", fader, {200, 200});
  // The floating-text root: a nested canvas under the lowest canvas, sorting at 1001 of "UI".
  GameObject* floatRoot = Rect("FloatTextPool", base, {0, 0});
  auto* floatCanvas = floatRoot->AddComponent<Canvas>();
  Box("FloatText", floatRoot, {40, 40});
  // 60 off the centre is outside FloatText, which reaches 20 to each side, and still inside Popup
  // and Under, which reach 100.
  const glm::vec2 centre{640, 360}, offCentre{640 + 60, 360};
  Frames(1);
  EXPECT_EQ(HitName(centre), "Popup") << "without override sorting the pool is part of the lowest canvas";

  // The three settings work together: without overrideSorting the nested canvas stays at its
  // parent's place, below the popups at order 5.
  floatCanvas->overrideSorting = true;
  floatCanvas->sortingLayerName = "UI";
  floatCanvas->sortingOrder = 1001;
  Frames(1);
  EXPECT_EQ(HitName(centre), "FloatText");
  EXPECT_EQ(HitName(offCentre), "Popup");

  // A closing window's fader stops catching pointers: they reach the window below.
  fader->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Frames(1);
  EXPECT_EQ(HitName(offCentre), "Under");
  EXPECT_EQ(HitName(centre), "FloatText");

  // Labels let pointers through; inactive objects are not there.
  GameObject* caption = Rect("Caption", base, {600, 600});
  // The caption is 600 by 600 and covers the centre as a later child of Base, so a label that
  // caught pointers would hide Under here.
  caption->AddComponent<TextLabel>()->SetText("...");
  floatRoot->SetActive(false);
  Frames(1);
  // The popup's fader still has blocksRaycasts off, so with the floating text gone Under is the
  // nearest box left.
  EXPECT_EQ(HitName(centre), "Under");

  // Sorting layer before order: "UI" at -10 is above "Default" at 5.
  GameObject* top = RootCanvas("Top", -10);
  top->GetComponent<Canvas>()->sortingLayerName = "UI";
  Box("TopBox", top, {20, 20});
  Frames(1);
  EXPECT_EQ(HitName(centre), "TopBox");
  // No box reaches the corner, and the stretched parents that cover it have no graphic to hit.
  EXPECT_EQ(HitName({0, 0}), "(nothing)");
}

TEST_F(UiRaycastTest, HitTestsFollowRotationAndScale) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* bar = Box("Bar", canvas, {100, 20});
  Frames(1);
  // The bar reaches 50 across and 10 up and down, so a point 45 away is inside along x and outside
  // along y. The quarter turn below swaps the two results.
  EXPECT_EQ(HitName({640 + 45, 360}), "Bar");
  EXPECT_EQ(HitName({640, 360 + 45}), "(nothing)");
  bar->transform()->localRotation = Transform::Euler({0, 0, 90});
  Frames(1);
  EXPECT_EQ(HitName({640 + 45, 360}), "(nothing)");
  EXPECT_EQ(HitName({640, 360 + 45}), "Bar");
  bar->transform()->localRotation = Transform::Euler({0, 0, 0});
  bar->transform()->localScale = glm::vec3(2.0f, 2.0f, 1.0f);
  Frames(1);
  // Doubling the scale moves the edge from 50 to 100, and the points at 95 and 105 sit on either
  // side of it.
  EXPECT_EQ(HitName({640 + 95, 360}), "Bar");
  EXPECT_EQ(HitName({640 + 105, 360}), "(nothing)");
}

using UiButtonTest = UiTest;

TEST_F(UiButtonTest, ClickNeedsDownAndUpOnTheButtonWithThePrimaryButton) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = Box("Play", canvas, {200, 100});
  // The component is written engine::Button because the fixture has its own Button function for
  // mouse input, which hides the class name here.
  auto* button = go->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  Frames(1);

  ClickAt({640, 360});
  EXPECT_EQ(clicks, 1) << "press and release in one frame";
  ClickAt({100, 100});
  EXPECT_EQ(clicks, 1) << "outside";

  // From here press and release fall in separate frames, so the state can be read while the button
  // is held.
  PointerTo({640, 360});
  Button(MouseButton::Left, true);
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  PointerTo({100, 100});
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed) << "held off the button";
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  // The reverse of the case above: the release lands on the button, but the press belongs to empty
  // space.
  PointerTo({100, 100});
  Button(MouseButton::Left, true);
  Frames(1);
  PointerTo({640, 360});
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "pressed elsewhere, released on it";

  PointerTo({640, 360});
  Button(MouseButton::Right, true);
  Button(MouseButton::Right, false);
  Frames(1);
  EXPECT_EQ(clicks, 1) << "secondary button";
  EXPECT_NE(button->currentSelectionState(), Selectable::SelectionState::Pressed);

  button->interactable = false;
  ClickAt({640, 360});
  EXPECT_EQ(clicks, 1) << "not interactable";
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  button->interactable = true;
  // A group on an ancestor switches the button off although its own flag is on again.
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  ClickAt({640, 360});
  EXPECT_EQ(clicks, 1) << "under a group that is not interactable";
  canvas->GetComponent<CanvasGroup>()->interactable = true;
  // The blocked attempts must leave nothing behind: this click counts once and brings the total
  // from 1 to 2.
  ClickAt({640, 360});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiButtonTest, PressLookIsATintOnTheTargetGraphicAndSelectionFollowsPresses) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = Box("Buy", canvas, {200, 100});
  auto* image = go->GetComponent<Image>();
  // A colour other than white, so a press look written into color instead of the separate tint
  // would show up below.
  image->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
  auto* button = go->AddComponent<engine::Button>();
  Frames(1);
  PointerTo({640, 360});
  Frames(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  Button(MouseButton::Left, true);
  Frames(1);
  EXPECT_NE(image->tint(), button->colors.pressedColor) << "fading in";
  Frames(6);  // past colors.fadeDuration
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 1.0f)) << "the game's own colour is left alone";
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), go);
  // The pointer still rests on the button, so being selected outranks being hovered.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
  // The selection must be cleared as well as the pointer moved away, or the button would keep its
  // selected look instead of returning to normal.
  EventSystem::current().SetSelectedGameObject(nullptr);
  PointerTo({100, 100});
  Frames(8);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  EXPECT_EQ(image->tint(), button->colors.normalColor);

  ClickAt({640, 360});
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), go);
  ClickAt({100, 100});
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr) << "a press on nothing deselects";

  // Hidden while pressed: it comes back with the plain look.
  PointerTo({640, 360});
  Button(MouseButton::Left, true);
  Frames(1);
  go->SetActive(false);
  // The release happens while the object is inactive and so cannot reach it; hiding the button
  // must itself clear the pressed state.
  Button(MouseButton::Left, false);
  Frames(1);
  go->SetActive(true);
  Frames(1);
  EXPECT_FALSE(button->isPointerDown());
}

// Taken off while pressed, a button drops its pressed look at once: on the image that stays on
// screen when only the button is switched off, and on the hidden one when its object is hidden.
TEST_F(UiButtonTest, AButtonTakenOffWhilePressedDropsItsPressedLook) {
  const char* square =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
  // Both sprites come from the same drawing and differ as objects, which is enough for the
  // comparisons below.
  auto normal = Sprite::FromSvg("normal", square);
  auto pressed = Sprite::FromSvg("pressed", square);
  // Crosses the two kinds of press look with the two ways of taking a button off.
  struct Case {
    const char* name;
    Selectable::Transition transition;
    bool hideObject;
  };
  for (const Case c : {Case{"tint, button off", Selectable::Transition::ColorTint, false},
                       Case{"tint, object hidden", Selectable::Transition::ColorTint, true},
                       Case{"sprite, button off", Selectable::Transition::SpriteSwap, false},
                       Case{"sprite, object hidden", Selectable::Transition::SpriteSwap, true}}) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = RootCanvas("Canvas");
    GameObject* go = Box("Buy", canvas, {200, 100});
    auto* image = go->GetComponent<Image>();
    image->sprite = normal;
    auto* button = go->AddComponent<engine::Button>();
    button->transition = c.transition;
    button->spriteState.pressedSprite = pressed;
    Frames(1);
    PointerTo({640, 360});
    Button(MouseButton::Left, true);
    Frames(8);  // past colors.fadeDuration
    // Makes sure the pressed look was really reached; otherwise the checks for its removal would
    // pass without proving anything.
    if (c.transition == Selectable::Transition::ColorTint)
      ASSERT_EQ(image->tint(), button->colors.pressedColor);
    else
      ASSERT_EQ(image->sprite, pressed);

    if (c.hideObject)
      go->SetActive(false);
    else
      button->SetEnabled(false);
    // No frame runs between switching off and this check, so the look has to be reset inside the
    // call and not by a fade.
    EXPECT_EQ(image->tint(), Color::White());
    EXPECT_EQ(image->sprite, normal);
    Button(MouseButton::Left, false);
    // The late release and two more frames must not bring the pressed look back.
    Frames(2);
    EXPECT_EQ(image->tint(), Color::White());
    EXPECT_EQ(image->sprite, normal);
    // Each case builds its own canvas at the same place. The frame after Destroy lets the old one
    // go before the next case presses there.
    GameObject::Destroy(canvas);
    Frames(1);
  }
}

TEST_F(UiButtonTest, ClickRunsTheListenersThereWhenItBegan) {
  GameObject* canvas = RootCanvas("Canvas");
  auto* button = Box("Buy", canvas, {200, 100})->AddComponent<engine::Button>();
  std::vector<std::string> ran;
  // A purchase: the row's listener refills the shop, which replaces this very button's listeners.
  std::function<void()> purchase = [&] {
    ran.push_back("purchase");
    // This empties the list while the click is still going through it. The sound listener, removed
    // here, still runs in this click, and the one added next waits for the following click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(button, [&] { ran.push_back("next purchase"); });
  };
  button->onClick.AddListener(button, purchase);
  button->onClick.AddListener(button, [&] { ran.push_back("sound"); });
  Frames(1);
  ClickAt({640, 360});
  EXPECT_EQ(ran, (std::vector<std::string>{"purchase", "sound"}));
  ran.clear();
  ClickAt({640, 360});
  EXPECT_EQ(ran, (std::vector<std::string>{"next purchase"}));

  // Ids remove one listener; a failing listener is logged and the next click works.
  ran.clear();
  button->onClick.RemoveAllListeners();
  // The id belongs to this one registration. Both listeners have the same owner, so the owner
  // could not tell them apart.
  const int id = button->onClick.AddListener(button, [&] { ran.push_back("a"); });
  button->onClick.AddListener(button, [&] { throw std::runtime_error("broken listener"); });
  ClickAt({640, 360});
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(Log::Contains("broken listener", LogLevel::Error)) << LogText();
  button->onClick.RemoveListener(id);
  // Throwing did not unregister the failing listener, so one remains after the other is removed by
  // id.
  EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

using UiPointerTest = UiTest;

TEST_F(UiPointerTest, EnterAndExitAreSentWhileHeldAndCarryClickEligibility) {
  GameObject* canvas = RootCanvas("Canvas");
  // The row has no graphic and is never hit itself; it is entered because the pointer is over one
  // of its children. Q is centred at x 540 and W at 740.
  GameObject* row = Rect("Row", canvas, {400, 100});
  GameObject* q = Box("Q", row, {100, 100}, {-100, 0});
  GameObject* w = Box("W", row, {100, 100}, {100, 0});
  std::vector<std::string> log;
  Record(q, log);
  Record(w, log);
  Record(row, log);
  Frames(1);

  PointerTo({540, 360});  // hover Q, nothing held
  Frames(1);
  PointerTo({740, 360});
  Frames(1);
  // Events go to the child before its parent. Sliding from Q to W sends nothing to the row,
  // because both keys lie within it.
  EXPECT_EQ(log, (std::vector<std::string>{"Q:enter", "Row:enter", "Q:exit", "W:enter"}));
  log.clear();

  PointerTo({540, 360});
  // Move and press arrive in the same frame. The enter is sent before the press takes effect, so
  // Q:enter has no plus while Q:down does.
  Button(MouseButton::Left, true);
  Frames(1);
  PointerTo({740, 360});  // slide to W with the button held
  Frames(1);
  Button(MouseButton::Left, false);
  Frames(1);
  // The release goes to Q, where the press began, although the pointer is over W.
  EXPECT_EQ(log, (std::vector<std::string>{"W:exit", "Q:enter", "Q:down+", "Q:exit+", "W:enter+", "Q:up+"}))
      << "no click: released over another object";
  log.clear();

  PointerTo({100, 100});  // leaving everything exits the whole chain
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"W:exit", "Row:exit"}));
}

TEST_F(UiPointerTest, AWindowOpeningUnderAStillPointerGetsEnter) {
  GameObject* canvas = RootCanvas("Canvas");
  std::vector<std::string> log;
  Frames(1);
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject()) << "no pointer has reported anything yet";
  PointerTo({640, 360});
  Frames(1);
  // The pointer does not move again in this test, so the hit must be worked out anew in each frame
  // and not just on movement.
  GameObject* popup = Box("Popup", canvas, {200, 200});
  Record(popup, log);
  Frames(1);
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
  popup->SetActive(false);
  Frames(1);
  EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
  // An inactive object gets no events (selectables forget their hover when disabled); shown
  // again, it is entered again.
  popup->SetActive(true);
  Frames(1);
  // Two enters and no exit: the popup was already inactive when the pointer lost it, yet the hover
  // was forgotten, so showing it again counts as a new enter.
  EXPECT_EQ(log, (std::vector<std::string>{"Popup:enter", "Popup:enter"}));
}

// The on-screen key of the game: a held pointer sliding onto it presses it; leaving it releases.
class SlideKey : public engine::Button {
 public:
  // Must be set before the first press, as OnPointerDown writes through it without a check.
  std::string* typed = nullptr;
  void OnPointerEnter(PointerEventData& e) override {
    Button::OnPointerEnter(e);
    // Eligibility is what marks a held press. With the button test alone, a plain hover could
    // type.
    if (e.button == PointerEventData::InputButton::Left && e.eligibleForClick) OnPointerDown(e);
  }
  void OnPointerExit(PointerEventData& e) override {
    Button::OnPointerExit(e);
    // Without this check, leaving a key that was merely hovered would send it a release with no
    // press before it.
    if (isPointerDown()) OnPointerUp(e);
  }
  void OnPointerDown(PointerEventData& e) override {
    // The base class sets the pressed look for the primary button alone, while the name is typed
    // for any button that gets here.
    Button::OnPointerDown(e);
    *typed += gameObject()->name();
  }
};

TEST_F(UiPointerTest, SlideTypingPressesEachKeyOnceAndLeavingEndsThePressedLook) {
  GameObject* canvas = RootCanvas("Canvas");
  std::string typed;
  std::vector<SlideKey*> keys;
  const char* names[] = {"Q", "W", "E", "R"};
  for (int i = 0; i < 4; ++i) {
    GameObject* go = Box(names[i], canvas, {80, 80}, {-150.0f + 100.0f * i, 0});
    keys.push_back(go->AddComponent<SlideKey>());
    keys.back()->typed = &typed;
  }
  Frames(1);
  // Centres are at 490, 590, 690 and 790, and keys reach 40 to each side, which leaves gaps of 20.
  auto keyX = [](int i) { return 640.0f - 150.0f + 100.0f * i; };

  for (int i = 0; i < 4; ++i) {  // a mouse moving across with no button held
    PointerTo({keyX(i), 360});
    Frames(1);
  }
  EXPECT_EQ(typed, "");

  PointerTo({keyX(0), 360});
  Button(MouseButton::Left, true);
  Frames(1);
  for (int i = 1; i < 4; ++i) {
    // 45 before a centre is 5 short of that key's edge; for W this is 545, inside the gap from 530
    // to 550.
    PointerTo({keyX(i) - 45, 360});  // the gap between keys
    Frames(1);
    EXPECT_FALSE(keys[i - 1]->isPointerDown()) << names[i - 1] << " keeps its pressed look after the pointer left";
    PointerTo({keyX(i), 360});
    Frames(1);
  }
  PointerTo({keyX(2), 360});  // back onto E
  Frames(1);
  Button(MouseButton::Left, false);
  Frames(1);
  // The press types Q, sliding types W, E and R, and going back types E once more. The frames in
  // the gaps add nothing.
  EXPECT_EQ(typed, "QWERE");
  // The release goes to the key the press began on; E shows its pressed look until left.
  EXPECT_TRUE(keys[2]->isPointerDown());
  // Leaving E while nothing is held must still end its pressed look; SlideKey's exit handler does
  // this by sending itself the release.
  PointerTo({keyX(2) + 45, 360});
  Frames(1);
  for (SlideKey* k : keys) EXPECT_FALSE(k->isPointerDown());

  // The secondary button types (the game does not check) but shows no pressed look.
  typed.clear();
  PointerTo({keyX(1), 360});
  Button(MouseButton::Right, true);
  Frames(1);
  EXPECT_EQ(typed, "W");
  EXPECT_FALSE(keys[1]->isPointerDown());
  Button(MouseButton::Right, false);
  Frames(1);
}

TEST_F(UiPointerTest, SyntheticPressReachesEveryHandlerOnTheObject) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* key = Box("A", canvas, {80, 80});
  std::vector<std::string> log;
  // Recorded twice on purpose: two handlers on one object must both get the event, along with the
  // button added below.
  Record(key, log);
  Record(key, log);
  auto* button = key->AddComponent<engine::Button>();
  Frames(1);
  PointerEventData data;  // what a physical key sends: primary button, no click
  EXPECT_TRUE(ExecuteEvents::SendPointerDown(key, data));
  // No plus sign: a fresh event is not eligible for a click, so the press changes the look without
  // leading to one.
  EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:down"}));
  EXPECT_TRUE(button->isPointerDown());
  EXPECT_TRUE(ExecuteEvents::SendPointerUp(key, data));
  EXPECT_FALSE(button->isPointerDown());
  // Two down entries and two up entries, one pair from each recorder.
  EXPECT_EQ(log.size(), 4u);
  key->SetActive(false);
  EXPECT_FALSE(ExecuteEvents::SendPointerDown(key, data)) << "inactive objects get nothing";
}

TEST_F(UiPointerTest, DraggingPastTheThresholdTakesTheClickFromAButtonInAScrollView) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* view = Box("View", canvas, {300, 300});
  // Anchored and pivoted at the view's top left. At 1000 tall in a view of 300, the content has
  // room to scroll.
  GameObject* content = Rect("Content", view, {300, 1000}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  GameObject* rowGo = Box("Row", content, {300, 100}, {0, -50});
  rowGo->GetComponent<RectTransform>();
  // Anchors the row to the top middle of the content, so its offset of -50 puts its centre 50
  // below the content's top edge.
  rect(rowGo)->anchorMin = rect(rowGo)->anchorMax = {0.5f, 1.0f};
  auto* button = rowGo->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener(button, [&] { ++clicks; });
  Frames(1);
  // Pointer y grows upwards: the view's top edge is at 360 + 150, and the row's centre 50 below
  // it, at 460.
  const glm::vec2 onRow{640, 360 + 150 - 50};

  PointerTo(onRow);
  Button(MouseButton::Left, true);
  Frames(1);
  PointerTo(onRow + glm::vec2(0, 6));  // a wobble under the threshold
  Frames(1);
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(clicks, 1);

  PointerTo(onRow);
  Button(MouseButton::Left, true);
  Frames(1);
  // 40 is well past the drag threshold, unlike the 6 above, so the press now passes from the
  // button to the scroll view.
  PointerTo(onRow + glm::vec2(0, 40));
  Frames(1);
  EXPECT_TRUE(scroll->dragging());
  EXPECT_FALSE(button->isPointerDown()) << "the drag start releases the button";
  EXPECT_NEAR(rect(content)->anchoredPosition.y, 0.0f, 1e-3f) << "no jump when the drag starts";
  PointerTo(onRow + glm::vec2(0, 70));
  Frames(1);
  // Movement counts from where the drag started, at 40, so a pointer offset of 70 moves the
  // content by 30.
  EXPECT_NEAR(rect(content)->anchoredPosition.y, 30.0f, 1e-3f) << "content follows the pointer";
  Button(MouseButton::Left, false);
  Frames(1);
  // The count stays at 1 although the button was pressed first, because the drag took the click
  // away.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->dragging());
}

}  // namespace
