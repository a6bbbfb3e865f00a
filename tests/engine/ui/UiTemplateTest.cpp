/*
 * Checks that widgets described in JSON templates load, bind and can be copied. UseContent
 * supplies the JSON under a Resources path, Resources::Load turns it into a Template, and
 * Instantiate makes live objects from its root. The button tests then click at screen points and
 * count calls on UiTestMenu, whose handlers the template names as strings. The remaining tests
 * compare the loaded fields with the JSON and check that a misspelt field stops the load.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "UiTestKit.h"

// A window script with two handlers bound by name in its template.
class UiTestMenu : public engine::Component {
 public:
  // Neither counter is registered in Reflect, and a copy of a menu is expected to begin again at
  // 0.
  int starts = 0, exits = 0;
  void OnBtn_StartGame() { ++starts; }
  void OnBtn_Exit() { ++exits; }
  // These strings are what a template's "method" entry is matched against, so they must stay equal
  // to the names used in TwoButtons.
  static void Reflect(engine::ClassBuilder<UiTestMenu>& b) {
    b.Base<engine::Component>()
        .Method("OnBtn_StartGame", &UiTestMenu::OnBtn_StartGame)
        .Method("OnBtn_Exit", &UiTestMenu::OnBtn_Exit);
  }
};
ENGINE_REGISTER(UiTestMenu)

namespace {
using namespace engine;
using ui_test::UiTest;

// Two buttons on a scaled canvas; Start names the component, Exit only the object.
std::string TwoButtons(const std::string& exitMethod) {
  // Target paths start at the template's root, so "." is Menu, the object that carries the script.
  // The exit method is pasted into the JSON as it stands, so it must not need escaping. The label
  // is stretched over the whole Start button, so a click at the button's centre falls on the label
  // too.
  return R"({"$type": "Template", "root": {
  "name": "Menu",
  "transform": {"$type": "RectTransform"},
  "components": [
    {"$type": "Canvas", "sortingOrder": 2},
    {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
     "matchWidthOrHeight": 1},
    {"$type": "UiTestMenu"}],
  "children": [
    {"name": "Start",
     "transform": {"$type": "RectTransform", "anchoredPosition": [0, 150], "sizeDelta": [300, 120]},
     "components": [{"$type": "Image", "color": "#FFCC00FF"},
                    {"$type": "Button", "onClick": [{"target": ".#UiTestMenu", "method": "OnBtn_StartGame"}]}],
     "children": [{"name": "Label",
                   "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"$type": "TextLabel", "text": "开始", "horizontalAlignment": "Center",
                                   "verticalAlignment": "Middle"}]}]},
    {"name": "Exit",
     "transform": {"$type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [300, 120]},
     "components": [{"$type": "Image"},
                    {"$type": "Button", "onClick": [{"target": ".", "method": ")" +
         exitMethod + R"("}]}]}]}})";
}

class UiTemplateTest : public UiTest {
 protected:
  // The frame at the end lays the menu out, so that the buttons are in place before a test clicks.
  // If the template does not load the result is null, which callers must check before using it.
  GameObject* Load(const std::string& exitMethod) {
    UseContent({{"Resources/TwoButtons.json", TwoButtons(exitMethod)}});
    auto templ = Resources::Load<Template>("TwoButtons");
    if (!templ) return nullptr;
    GameObject* menu = GameObject::Instantiate(templ->root());
    Frames(1);
    return menu;
  }
  // Button centres on a 1280 × 720 screen: the canvas is scaled by 720 / 1080.
  static constexpr glm::vec2 kStart{640, 360 + 100}, kExit{640, 360 - 100};
};

TEST_F(UiTemplateTest, BoundListenersRunByNameAndSurviveRemoveAllListeners) {
  GameObject* menu = Load("OnBtn_Exit");
  ASSERT_NE(menu, nullptr) << LogText();
  auto* script = menu->GetComponent<UiTestMenu>();
  auto* start = menu->Find("Start")->GetComponent<engine::Button>();
  EXPECT_EQ(menu->Find("Start/Label")->GetComponent<TextLabel>()->text(), "开始");

  ClickAt(kStart);
  EXPECT_EQ(script->starts, 1);
  int coded = 0;
  // The listener writes to a local of this test through a reference, so it must not be called
  // after the test ends.
  start->onClick.AddListener(start, [&] { ++coded; });
  ClickAt(kStart);
  EXPECT_EQ(script->starts, 2);
  EXPECT_EQ(coded, 1);
  // Removes what code has added and keeps what the template bound: the next click raises starts to
  // 3 and leaves coded at 1.
  start->onClick.RemoveAllListeners();  // what a window does before binding its own listener
  ClickAt(kStart);
  EXPECT_EQ(script->starts, 3) << "the template's listener stays";
  EXPECT_EQ(coded, 1);

  ClickAt(kExit);  // bound through the object: its components are searched for the method
  EXPECT_EQ(script->exits, 1);
  EXPECT_EQ(script->starts, 3);

  // A second copy's listeners point at its own script.
  GameObject* copy = GameObject::Instantiate(menu);
  // Both menus have their buttons at the same points. Order 3 against the original's 2 puts the
  // copy in front, so it receives the click.
  copy->GetComponent<Canvas>()->sortingOrder = 3;
  Frames(1);
  ClickAt(kStart);
  EXPECT_EQ(copy->GetComponent<UiTestMenu>()->starts, 1);
  // Had the copy kept the original's binding, this would be 4 and the copy's count 0.
  EXPECT_EQ(script->starts, 3);
  EXPECT_FALSE(Log::HasErrors()) << LogText();
}

// A wrong method name does not stop the load. The error is in the log before any click and names
// both the object and the method, and the button without a valid binding then does nothing when
// clicked.
TEST_F(UiTemplateTest, ABindingToAMissingMethodIsReportedAndSkipped) {
  GameObject* menu = Load("OnBtn_Quit");
  ASSERT_NE(menu, nullptr) << LogText();
  EXPECT_TRUE(Log::Contains("Menu/Exit", LogLevel::Error)) << LogText();
  EXPECT_TRUE(Log::Contains("'OnBtn_Quit'", LogLevel::Error)) << LogText();
  ClickAt(kExit);
  EXPECT_EQ(menu->GetComponent<UiTestMenu>()->exits, 0);
  ClickAt(kStart);
  EXPECT_EQ(menu->GetComponent<UiTestMenu>()->starts, 1) << "the other button still works";
}

// The settings window's widgets and a shop list, as a window template would give them.
const char* kSettings = R"({"$type": "Template", "root": {
  "name": "UI_Setting",
  "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"$type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false}],
  "children": [
    {"name": "Music", "transform": {"$type": "RectTransform", "sizeDelta": [400, 40]},
     "components": [{"$type": "Image", "color": [0.2, 0.2, 0.2, 1]},
                    {"$type": "Slider", "fillRect": "Music/Fill", "handleRect": "Music/Handle", "minValue": 0.0001,
                     "maxValue": 1, "value": 0.5, "direction": "LeftToRight",
                     "colors": {"pressedColor": "#808080FF", "fadeDuration": 0.1}}],
     "children": [{"name": "Fill", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Image"}]},
                  {"name": "Handle", "transform": {"$type": "RectTransform", "sizeDelta": [20, 0]},
                   "components": [{"$type": "Image"}]}]},
    {"name": "Vibrate", "transform": {"$type": "RectTransform", "anchoredPosition": [0, -100]},
     "components": [{"$type": "Image"}, {"$type": "Toggle", "isOn": false, "graphic": "Vibrate/Check",
                                          "transition": "SpriteSwap"}],
     "children": [{"name": "Check", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Image"}]}]},
    {"name": "List", "transform": {"$type": "RectTransform", "sizeDelta": [600, 400]},
     "components": [{"$type": "Image"}, {"$type": "ScrollRect", "content": "List/Content", "movementType": "Clamped",
                                          "scrollSensitivity": 25}],
     "children": [{"name": "Content",
                   "transform": {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
                   "components": [{"$type": "VerticalLayoutGroup", "spacing": 4, "childForceExpand": true,
                                   "padding": {"left": 10, "top": 6}, "childAlignment": "UpperCenter"},
                                  {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]},
    {"name": "Keys", "transform": {"$type": "RectTransform"},
     "components": [{"$type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [6, 6],
                     "constraint": "FixedColumnCount", "constraintCount": 10}]}]}})";

TEST_F(UiTemplateTest, EveryWidgetReadsItsFieldsFromContent) {
  UseContent({{"Resources/Settings.json", kSettings}});
  auto templ = Resources::Load<Template>("Settings");
  ASSERT_TRUE(templ) << LogText();
  // The fields are read from the template's own objects, before any copy exists and without
  // running a frame.
  GameObject* root = templ->root();
  EXPECT_FALSE(root->GetComponent<CanvasGroup>()->blocksRaycasts);
  auto* slider = root->Find("Music")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_FLOAT_EQ(slider->minValue, 0.0001f);
  // The path in the JSON has become a reference to the object in this same tree.
  EXPECT_EQ(slider->fillRect.get(), root->Find("Music/Fill")->transform());
  EXPECT_EQ(slider->colors.pressedColor, Color::FromRGBA8(0x808080FF));
  auto* toggle = root->Find("Vibrate")->GetComponent<Toggle>();
  EXPECT_FALSE(toggle->isOn());
  // The transition belongs to Selectable, so this also shows that a toggle reads the fields it
  // inherits.
  EXPECT_EQ(toggle->transition, Selectable::Transition::SpriteSwap);
  auto* scroll = root->Find("List")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
  EXPECT_FLOAT_EQ(scroll->scrollSensitivity, 25.0f);
  auto* group = root->Find("List/Content")->GetComponent<VerticalLayoutGroup>();
  EXPECT_FLOAT_EQ(group->padding.left, 10.0f);
  EXPECT_EQ(group->childAlignment, LayoutGroup::TextAnchor::UpperCenter);
  EXPECT_EQ(root->Find("Keys")->GetComponent<GridLayoutGroup>()->constraintCount, 10);

  // A copy works on a canvas: its slider drives its own fill.
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* copy = GameObject::Instantiate(root, canvas->transform());
  auto* copied = copy->Find("Music")->GetComponent<Slider>();
  // Copying has to redirect the reference to the copy's own fill. If it still pointed into the
  // template, moving this slider would leave the copy's fill unchanged.
  EXPECT_EQ(copied->fillRect.get(), copy->Find("Music/Fill")->transform());
  copied->SetValue(1.0f);
  Frames(1);
  // The fill follows the value's place in its range: at the maximum (1 - 0.0001) / (1 - 0.0001) =
  // 1, where the loaded 0.5 would give about 0.49995.
  EXPECT_FLOAT_EQ(rect(copy->Find("Music/Fill"))->anchorMax.x, 1.0f);
  EXPECT_FALSE(Log::HasErrors()) << LogText();
}

// The field name lacks its last letter. Loading must throw and not ignore the entry, or a typing
// error in a template would go unnoticed.
TEST_F(UiTemplateTest, AnUnknownWidgetFieldFailsNamingFileAndField) {
  UseContent({{"Resources/Broken.json", R"({"$type": "Template", "root": {"name": "W",
    "transform": {"$type": "RectTransform"}, "components": [{"$type": "Slider", "maxValu": 3}]}})"}});
  try {
    Resources::Load<Template>("Broken");
    // Reached when the load returns without throwing; otherwise the test would pass with nothing
    // checked.
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // The message needs both parts, the file and the field, for the faulty entry to be found from
    // the error alone.
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("maxValu"), std::string::npos) << e.what();
  }
}

}  // namespace
