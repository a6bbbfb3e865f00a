#include <gtest/gtest.h>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "UiTestKit.h"

// A window script with two handlers bound by name in its template.
class UiTestMenu : public engine::Component {
 public:
  int starts = 0, exits = 0;
  void OnBtn_StartGame() { ++starts; }
  void OnBtn_Exit() { ++exits; }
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
  start->onClick.AddListener([&] { ++coded; });
  ClickAt(kStart);
  EXPECT_EQ(script->starts, 2);
  EXPECT_EQ(coded, 1);
  start->onClick.RemoveAllListeners();  // what a window does before binding its own listener
  ClickAt(kStart);
  EXPECT_EQ(script->starts, 3) << "the template's listener stays";
  EXPECT_EQ(coded, 1);

  ClickAt(kExit);  // bound through the object: its components are searched for the method
  EXPECT_EQ(script->exits, 1);
  EXPECT_EQ(script->starts, 3);

  // A second copy's listeners point at its own script.
  GameObject* copy = GameObject::Instantiate(menu);
  copy->GetComponent<Canvas>()->sortingOrder = 3;
  Frames(1);
  ClickAt(kStart);
  EXPECT_EQ(copy->GetComponent<UiTestMenu>()->starts, 1);
  EXPECT_EQ(script->starts, 3);
  EXPECT_FALSE(Log::HasErrors()) << LogText();
}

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

}  // namespace
