/*
 * Checks templates that are built from copies of other templates, with overrides set on a copy.
 * Three texts nest: the window holds three rows, and a row holds a label, each found in the
 * catalogue by its key. An override names a component by a path inside the copy and then changes
 * its fields; NestRowList, on the window, holds the rows' buttons and counts clicks. The tests
 * check a window instance, a copy used as a scene root, and the errors for cycles and for
 * overrides that fit nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "support/TestWorld.h"

namespace {

// The window's own component: it keeps its rows and is what their buttons call.
class NestRowList : public engine::Component {
 public:
  // Filled from paths in the JSON. Rows/Art#Button names the component outright; the scene test
  // gives just Solo, an object, and the handle still comes to hold that object's Button.
  std::vector<engine::Handle<engine::Button>> rows;
  int picked = 0;
  void Pick() { ++picked; }
  static void Reflect(engine::ClassBuilder<NestRowList>& b) {
    // Pick is registered by name because onClick in the window's text refers to it as a string.
    b.Base<engine::Component>().Field("rows", &NestRowList::rows).Method("Pick", &NestRowList::Pick);
  }
};

// A label template, nested inside the row template.
const char* kText = R"({"$type": "Template", "key": "Nest_Text", "root": {
  "name": "Text", "transform": {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
  "components": [{"$type": "TextLabel", "text": "?", "fontSize": 40}]}})";

// A row: an image that is its own button's target, and a label copied from Nest_Text.
const char* kRow = R"({"$type": "Template", "key": "Nest_Row", "root": {
  "name": "Row", "transform": {"$type": "RectTransform", "sizeDelta": [600, 100]},
  "components": [{"$type": "Image", "color": "#FFFFFFFF"}, {"$type": "Button", "targetGraphic": "."}],
  "children": [{"template": "Nest_Text", "name": "Label"}]}})";

// A window of three rows: positions, texts and clicks set per copy, one copy with an extra child.
const char* kWindow = R"({"$type": "Template", "key": "Nest_Window", "root": {
  "name": "Window", "transform": {"$type": "RectTransform"},
  "components": [{"$type": "NestRowList", "rows": ["Rows/Art#Button", "Rows/Code#Button", "Rows/Music#Button"]}],
  "children": [{"name": "Rows", "transform": {"$type": "RectTransform"}, "children": [
    {"template": "Nest_Row", "name": "Art",
     "overrides": {"#RectTransform": {"anchoredPosition": [0, 0]}, "Label#TextLabel": {"text": "美术"},
                   ".#Button": {"onClick": [{"target": ".#NestRowList", "method": "Pick"}]}}},
    {"template": "Nest_Row", "name": "Code",
     "overrides": {"#RectTransform": {"anchoredPosition": [0, -120]}, "Label#TextLabel": {"text": "程序"}}},
    {"template": "Nest_Row", "name": "Music", "active": false,
     "overrides": {"#RectTransform": {"anchoredPosition": [0, -240]},
                   "Label#TextLabel": {"text": "音乐", "fontSize": 30}},
     "children": [{"name": "Badge", "components": [{"$type": "Image"}]}]}]}]}})";

using TemplateInstanceTest = testing_support::TestWorld;

TEST_F(TemplateInstanceTest, AWindowOfThreeRowCopiesWithOverrides) {
  UseContent({{"Catalogue/Nest/Text.json", kText},
              {"Catalogue/Nest/Row.json", kRow},
              {"Catalogue/Nest/Window.json", kWindow}});
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>("Nest_Window");
  ASSERT_NE(templ, nullptr) << LogText();
  // The row by itself, loaded so that the end of the test can show that overriding its copies left
  // it unchanged.
  auto row = engine::AssetCatalogue::LoadAsset<engine::Template>("Nest_Row");
  auto* window = engine::GameObject::Instantiate(templ->root());
  auto* list = window->GetComponent<NestRowList>();
  ASSERT_EQ(list->rows.size(), 3u);

  // What each copy should hold after its overrides. Art and Code keep fontSize 40 from Nest_Text,
  // two templates down; Music overrides it with 30 and is inactive, yet Find must still reach it.
  const struct {
    const char* name;
    float y;
    const char* text;
    int fontSize;
    bool active;
  } rows[] = {{"Art", 0, "美术", 40, true}, {"Code", -120, "程序", 40, true}, {"Music", -240, "音乐", 30, false}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].name);
    engine::GameObject* copy = window->Find(std::string("Rows/") + rows[i].name);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->activeSelf(), rows[i].active);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(copy->transform())->anchoredPosition, glm::vec2(0, rows[i].y));
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(copy->transform())->sizeDelta, glm::vec2(600, 100));  // kept
    auto* label = copy->Find("Label")->GetComponent<engine::TextLabel>();
    EXPECT_EQ(label->text(), rows[i].text);
    EXPECT_EQ(label->fontSize, rows[i].fontSize);
    // Each copy's button points at its own image, and the window at each copy's button.
    auto* button = copy->GetComponent<engine::Button>();
    EXPECT_EQ(button->targetGraphic.get(), copy->GetComponent<engine::Image>());
    EXPECT_EQ(list->rows[i].get(), button);
  }
  // Children written on a copy are added to those of its template: Music has Badge as well as
  // Label, and Art has no Badge.
  EXPECT_NE(window->Find("Rows/Music/Badge"), nullptr);
  EXPECT_EQ(window->Find("Rows/Art/Badge"), nullptr);
  // The row template itself is untouched by the overrides.
  EXPECT_EQ(row->root()->Find("Label")->GetComponent<engine::TextLabel>()->text(), "?");
  EXPECT_EQ(row->root()->GetComponent<engine::Button>()->targetGraphic.get(),
            row->root()->GetComponent<engine::Image>());

  // A reference set by an override is a path from the file's root, here the window's component.
  window->Find("Rows/Art")->GetComponent<engine::Button>()->Press();
  // Code has no onClick override, so its press adds nothing; a picked of 2 would mean that Art's
  // override had leaked into the other copy.
  window->Find("Rows/Code")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(list->picked, 1);
}

TEST_F(TemplateInstanceTest, ASceneRootMayBeACopyAndWakesWithTheScene) {
  UseContent({{"Catalogue/Nest/Text.json", kText},
              {"Catalogue/Nest/Row.json", kRow},
              {"Scenes/Nest.json", R"({"$type": "Scene", "roots": [
                 {"template": "Nest_Row", "name": "Solo", "overrides": {"Label#TextLabel": {"text": "独"}}},
                 {"name": "List", "components": [{"$type": "NestRowList", "rows": ["Solo"]}]}]})"}});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Nest")) << LogText();
  engine::GameObject* solo = world->activeScene().FindRoot("Solo");
  ASSERT_NE(solo, nullptr);
  EXPECT_TRUE(solo->activeInHierarchy());
  EXPECT_EQ(solo->Find("Label")->GetComponent<engine::TextLabel>()->text(), "独");
  // The row template gives a dot as the button's target; in a copy that has to mean the copy
  // itself, here Solo.
  EXPECT_EQ(solo->GetComponent<engine::Button>()->targetGraphic.get(), solo->GetComponent<engine::Image>());
  // List is a plain root that refers to a copy beside it, so the copy must be in place before this
  // reference is resolved.
  EXPECT_EQ(world->activeScene().FindRoot("List")->GetComponent<NestRowList>()->rows[0].get(),
            solo->GetComponent<engine::Button>());
}

TEST_F(TemplateInstanceTest, CyclesAndOverridesThatNameNothingFailNamingTheFileAndField) {
  // Wraps a child in a template with the key Bad, which the test then loads; the child's path in
  // an error starts with Bad/.
  auto row = [](const std::string& body) {
    return R"({"$type": "Template", "key": "Bad", "root": {"name": "Bad", "children": [)" + body + "]}}";
  };
  // bad is the content of Bad.json, file the one the error must name, and expected a part of its
  // message. A copy without a name appears under its template's root name, as in Bad/Row; with
  // Nest_Nowhere there is no template to take one from, so the path shows (template).
  const struct {
    std::string bad;
    std::string file;
    std::string expected;
  } cases[] = {
      {row(R"({"template": "Bad", "name": "Again"})"), "Bad.json",
       "Bad/Again.template: the template 'Bad' contains itself: Bad.json → Bad.json"},
      {row(R"({"template": "Loop", "name": "There"})"), "Loop.json",
       "Loop/Back.template: the template 'Bad' contains itself: Bad.json → Loop.json → Bad.json"},
      {row(R"({"template": "Nest_Row", "overrides": {"Lable#TextLabel": {"text": "x"}}})"), "Bad.json",
       "Bad/Row.overrides.Lable#TextLabel: 'Lable' names no object in the template 'Nest_Row'"},
      {row(R"({"template": "Nest_Row", "overrides": {"Label#Toggle": {"isOn": true}}})"), "Bad.json",
       "Bad/Row.overrides.Label#Toggle: 'Row/Label' of the template 'Nest_Row' has no Toggle"},
      {row(R"({"template": "Nest_Row", "overrides": {"Label#TextLabel": {"txet": "x"}}})"), "Bad.json",
       "Bad/Row.overrides.Label#TextLabel.txet: no such field in TextLabel"},
      {row(R"({"template": "Nest_Row", "overrides": {"#Button": {}, ".#Selectable": {}}})"), "Bad.json",
       "Bad/Row.overrides..#Selectable: another override names the same component"},
      {row(R"({"template": "Nest_Row", "overrides": {"Label": {"text": "x"}}})"), "Bad.json",
       "Bad/Row.overrides.Label: an override names its component"},
      {row(R"({"template": "Nest_Nowhere"})"), "Bad.json", "Bad/(template).template: no asset has the key"},
      {row(R"({"template": "Nest_Row", "components": []})"), "Bad.json",
       "no such member of a template copy: 'components'"},
  };
  // In the table, #Button and .#Selectable clash because an empty path and a dot both mean the
  // copy's root, and its Button also counts as a Selectable.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bad);
    NewWorld();
    UseContent({{"Catalogue/Nest/Text.json", kText},
                {"Catalogue/Nest/Row.json", kRow},
                {"Catalogue/Bad.json", c.bad},
                {"Catalogue/Loop.json", R"({"$type": "Template", "key": "Loop", "root": {"name": "Loop",
                  "children": [{"template": "Bad", "name": "Back"}]}})"}});
    try {
      engine::AssetCatalogue::LoadAsset<engine::Template>("Bad");
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      const std::string message = e.what();
      // The colon and space tell the file being blamed from a file named in a cycle's chain. For
      // Bad.json → Loop.json → Bad.json the fault is put on Loop.json, which holds the reference
      // that closes the circle.
      EXPECT_NE(message.find(c.file + ": "), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

}  // namespace

ENGINE_REGISTER(NestRowList)
