/*
 * Drives a toggle, a slider and a scroll view both through their setters and through simulated
 * pointer and wheel input. Each test builds its widget under a root canvas without a scaler, and
 * the pointer literals rely on that canvas being centred on (640, 360). Simulated input is only
 * queued by the helpers, so a frame has to run before a widget's reaction is checked. Listeners
 * append to a local list, which shows how often a change was announced as well as its value.
 */
#include <gtest/gtest.h>

#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "UiTestKit.h"

namespace {
using namespace engine;
using ui_test::UiTest;

using UiToggleTest = UiTest;

TEST_F(UiToggleTest, SetWithoutNotifyRunsNoListenerAndClicksFlip) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = Box("Vibrate", canvas, {60, 60});
  GameObject* check = Box("Check", go, {40, 40});
  auto* toggle = go->AddComponent<Toggle>();
  toggle->graphic = check->GetComponent<Image>();
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener(toggle, [&](bool on) { heard.push_back(on); });
  Frames(1);
  // No value has been set yet, so this pins the default: a new toggle is on.
  ASSERT_TRUE(toggle->isOn());

  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(check->GetComponent<Image>()->alphaMultiplier(), 0.0f) << "the check mark follows";
  EXPECT_TRUE(heard.empty());
  toggle->SetIsOn(false);
  EXPECT_TRUE(heard.empty()) << "no change, no call";
  toggle->SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));

  ClickAt({640, 360});  // on the check mark, a child: the click goes up to the toggle
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

using UiSliderTest = UiTest;

TEST_F(UiSliderTest, SetWithoutNotifyClampsAndRoundsWithoutListeners) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = Box("Music", canvas, {200, 20});
  auto* slider = go->AddComponent<Slider>();
  std::vector<float> heard;
  slider->onValueChanged.AddListener(slider, [&](float v) { heard.push_back(v); });

  slider->SetValueWithoutNotify(0.5f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The range has not been set yet, so the default maximum of 1 is what clamps the 3.
  slider->SetValueWithoutNotify(3.0f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "clamped to maxValue";
  EXPECT_TRUE(heard.empty());
  slider->SetValue(0.25f);
  // The same value again is no change, so the list below holds one entry, not two.
  slider->SetValue(0.25f);
  EXPECT_EQ(heard, (std::vector<float>{0.25f}));

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // 6.6 rounds to the whole number 7, and 7 / 10 of the range gives the normalised 0.7.
  slider->SetValue(6.6f);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
}

TEST_F(UiSliderTest, PressAndDragOnTheTrackSetTheValueUnderThePointer) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = Box("Sfx", canvas, {200, 20});  // spans x 540..740
  // Anchors from (0, 0) to (1, 1) with zero size make this area, and the slide area below, exactly
  // as large as the track. The handle's centre therefore travels the full 540..740, which the sums
  // below depend on.
  GameObject* fillArea = Rect("Fill Area", go, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  GameObject* fill = Box("Fill", fillArea, {0, 0});
  GameObject* slideArea = Rect("Handle Slide Area", go, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  GameObject* handle = Box("Handle", slideArea, {20, 0});
  auto* slider = go->AddComponent<Slider>();
  slider->fillRect = rect(fill);
  slider->handleRect = rect(handle);
  std::vector<float> heard;
  slider->onValueChanged.AddListener(slider, [&](float v) { heard.push_back(v); });
  Frames(1);

  // The value is the pointer's place along the track: (590 - 540) / 200 = 0.25.
  PointerTo({590, 360});
  Button(MouseButton::Left, true);
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  // A move of only 3 units must already count: (593 - 540) / 200 = 0.265.
  PointerTo({593, 360});  // no drag threshold for sliders
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.265f, 1e-4f);
  PointerTo({900, 360});
  Frames(1);
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "past the end";
  // The three calls are for 0.25, 0.265 and 1; letting go of the button adds none.
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_FLOAT_EQ(rect(fill)->anchorMax.x, 1.0f);

  slider->SetValueWithoutNotify(0.5f);
  Frames(1);
  EXPECT_NEAR(handle->transform()->position().x, 640.0f, 1e-3f);
  EXPECT_NEAR(rect(fill)->GetWorldCorners()[2].x, 640.0f, 1e-3f);

  // Grabbing the handle off-centre does not make it jump.
  PointerTo({645, 360});
  Button(MouseButton::Left, true);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  // The press was 5 to the right of the handle's centre at 640, and that offset is kept while
  // dragging. The pointer at 665 puts the centre at 660, so the value is (660 - 540) / 200 = 0.6,
  // where ignoring the offset would give 0.625.
  PointerTo({665, 360});
  Frames(1);
  Button(MouseButton::Left, false);
  Frames(1);
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

class UiScrollRectTest : public UiTest {
 protected:
  void Build(float contentHeight) {
    GameObject* canvas = RootCanvas("Canvas");
    GameObject* view = Box("Scroll View", canvas, {300, 300});  // y 210..510
    GameObject* viewportGo = Rect("Viewport", view, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // Anchored to the viewport's top edge with the pivot at its own top left, so
    // anchoredPosition.y is 0 at the top of the list and grows as the list scrolls down.
    content = rect(Rect("Content", viewportGo, {0, contentHeight}, {0, 0}, {0, 1}, {1, 1}, {0, 1}));
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = rect(viewportGo);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Frames(1);
  }
  // World corners start at the bottom left and go clockwise, so index 1 is the top left and index
  // 0 the bottom left.
  float contentTop() { return content->GetWorldCorners()[1].y; }
  float contentBottom() { return content->GetWorldCorners()[0].y; }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollRectTest, NormalisedPositionOneIsTheTop) {
  Build(1000);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(contentBottom(), 210.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Content of 1000 in a view of 300 leaves 700 to scroll; half of that lifts the content's top
  // 350 above the view's top at 510.
  EXPECT_NEAR(contentTop(), 510.0f + 350.0f, 1e-3f);
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_NEAR(contentTop(), 510.0f, 1e-3f);
  Frames(2);
  EXPECT_NEAR(contentTop(), 510.0f, 1e-3f) << "stays put";
}

TEST_F(UiScrollRectTest, WheelMovesByTheSensitivityAndStaysInside) {
  Build(1000);
  PointerTo({640, 360});
  Frames(1);
  InputState::SimulateWheel({0, -2});  // towards the player: further down the list
  Frames(1);
  EXPECT_NEAR(content->anchoredPosition.y, 2 * scroll->scrollSensitivity, 1e-3f);
  InputState::SimulateWheel({0, 5});  // far up: stops at the top
  Frames(1);
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
  // All thirty notches arrive before a single frame and add up. Reaching the bottom takes 700
  // units, so the test needs a scrollSensitivity of at least 700 / 30, about 23.4.
  for (int i = 0; i < 30; ++i) InputState::SimulateWheel({0, -1});
  Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f) << "stops at the bottom";

  // The list is already at the bottom, so this notch cannot move it. The upward 3 that follows
  // would, if it reached the view, and the position staying at 0 shows that it does not.
  InputState::SimulateWheel({0, -1});
  PointerTo({100, 100});  // the wheel off the view moves nothing
  InputState::SimulateWheel({0, 3});
  Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

// Content of 120 in a view of 300 has nothing to scroll, so the wheel must leave its top at the
// view's top, 510.
TEST_F(UiScrollRectTest, ShortContentStaysAtTheTop) {
  Build(120);
  PointerTo({640, 360});
  InputState::SimulateWheel({0, -3});
  Frames(1);
  EXPECT_NEAR(contentTop(), 510.0f, 1e-3f);
}

}  // namespace
