/*
 * Loads templates, catalogue assets and scenes from JSON text, and checks the objects that come
 * out or the error that names the fault. A test hands file names and text to UseContent, then
 * loads by name, key or label; Widget and Note are the classes the text fills in through their
 * reflected fields. Template objects stay asleep until Instantiate copies them, while scene
 * objects wake on loading. The background loader swaps scenes in two steps, StartLoad and then
 * Enter. The JSON parser is also tested by itself, without a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/JsonDocument.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Runtime/Common/BackgroundSceneLoader.h"
#include "support/TestWorld.h"

namespace {
enum class Mood { Calm = 0, Busy = 1 };
}  // namespace
ENGINE_ENUM(Mood, false, {"Calm", 0}, {"Busy", 1})

namespace {

// Has a field for each kind of value tested here: whole number, float, text, enum, colour, and
// handles to an object and to a component. The JSON uses the names given in Reflect, matched with
// case, so Count is refused. awoke isn't listed there and is set by Awake.
class Widget : public engine::Component {
 public:
  int count = 0;
  float speed = 0;
  std::u16string label;
  Mood mood = Mood::Calm;
  engine::Color tint;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Widget> buddy;
  bool awoke = false;
  static void Reflect(engine::ClassBuilder<Widget>& b) {
    b.Base<engine::Component>()
        .Field("count", &Widget::count)
        .Field("speed", &Widget::speed)
        .Field("label", &Widget::label)
        .Field("mood", &Widget::mood)
        .Field("tint", &Widget::tint)
        .Field("target", &Widget::target)
        .Field("buddy", &Widget::buddy);
  }

 protected:
  void Awake() override { awoke = true; }
};

class Note : public engine::Asset {
 public:
  std::string text;
  static void Reflect(engine::ClassBuilder<Note>& b) { b.Base<engine::Asset>().Field("text", &Note::text); }
};

using ContentLoadingTest = testing_support::TestWorld;

// target and buddy name Child, which the text gives only later, so they can be resolved only after
// the children exist. A bare path names an object, and the part after # names a component on it.
const char* kPanel = R"({
  "$type": "Template",
  "root": {
    "name": "Panel",
    "components": [{"$type": "Widget", "count": 3, "speed": 1.5, "label": "喵星人", "mood": "Busy",
                    "tint": "#FF000080", "target": "Child", "buddy": "Child#Widget"}],
    "children": [{"name": "Child", "active": false, "components": [{"$type": "Widget"}]}]
  }
})";

TEST_F(ContentLoadingTest, ATemplateLoadsWithFieldsAndReferencesAndNothingWakesUntilCopied) {
  UseContent({{"Resources/Panel.json", kPanel}});
  auto templ = engine::Resources::Load<engine::Template>("Panel");
  ASSERT_NE(templ, nullptr) << LogText();
  auto* w = templ->root()->GetComponent<Widget>();
  EXPECT_EQ(w->count, 3);
  EXPECT_FLOAT_EQ(w->speed, 1.5f);
  EXPECT_EQ(w->label, u"喵星人");
  EXPECT_EQ(w->mood, Mood::Busy);
  // The last pair of #FF000080 is alpha: hexadecimal 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(w->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(w->target.get(), templ->root()->Find("Child"));
  EXPECT_FALSE(w->awoke);
  // Loaded once and kept.
  EXPECT_EQ(engine::Resources::Load<engine::Template>("Panel"), templ);

  auto* copy = engine::GameObject::Instantiate(templ->root());
  auto* cw = copy->GetComponent<Widget>();
  EXPECT_TRUE(cw->awoke);
  // The copy's handle must lead to the copy's own child, not back to the template's, or changing
  // one instance would reach into the template.
  EXPECT_EQ(cw->buddy.get(), copy->Find("Child")->GetComponent<Widget>());
  EXPECT_FALSE(cw->buddy->awoke);  // its object is inactive
}

TEST_F(ContentLoadingTest, ContentThatDoesNotFitNamesTheFileAndTheField) {
  // expected is a part of the message, mostly the path to the field and the reason. 2147483648 is
  // one more than a 32-bit int holds, and 1e50 is past the largest float, about 3.4e38; both are
  // refused, not clamped or wrapped.
  const struct {
    const char* component;
    const char* expected;
  } cases[] = {
      {R"({"$type": "Widget", "cuont": 3})", "Panel.Widget.cuont: no such field"},
      {R"({"$type": "Widget", "count": 3, "count": 4})", "Panel.Widget.count: the field is given twice"},
      {R"({"$type": "Widget", "count": "three"})", "Panel.Widget.count: expected a whole number"},
      {R"({"$type": "Widget", "count": 2.5})", "Panel.Widget.count: '2.5' is not a whole number"},
      // Content is strict where a save is lenient.
      {R"({"$type": "Widget", "count": "3"})", "Panel.Widget.count: expected a whole number, found a string"},
      {R"({"$type": "Widget", "count": 2147483648})", "count: '2147483648' is out of range"},
      {R"({"$type": "Widget", "mood": "busy"})", "Panel.Widget.mood: 'busy' is not a member"},
      {R"({"$type": "Widget", "label": 5})", "Panel.Widget.label: expected a string, found a number"},
      {R"({"$type": "Widget", "tint": {"r": 1}})", "Panel.Widget.tint: expected [r, g, b, a] or #RRGGBBAA"},
      {R"({"$type": "Widget", "speed": 1e50})", "Panel.Widget.speed: '1e50' is out of range"},
      {R"({"$type": "Widget", "Count": 3})", "Panel.Widget.Count: no such field"},
      {R"({"$type": "Widget", "target": "Nowhere"})", "Panel.Widget.target: 'Nowhere' names no object"},
      {R"({"$type": "Widget", "mood": "Angry"})", "Panel.Widget.mood: 'Angry' is not a member"},
      {R"({"$type": "Gadget"})", "'Gadget' is not a component class"},
  };
  for (const auto& c : cases) {
    // The component is put into a root named Panel, so the paths start with Panel although the
    // file is Bad.json.
    const std::string text =
        std::string(R"({"$type":"Template","root":{"name":"Panel","components":[)") + c.component + "]}}";
    UseContent({{"Resources/Bad.json", text}});
    NewWorld();
    try {
      engine::Resources::Load<engine::Template>("Bad");
      // Without this, a load that wrongly succeeds would skip the catch block and let the case
      // pass.
      ADD_FAILURE() << "no error for " << c.component;
    } catch (const engine::ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

TEST_F(ContentLoadingTest, TheCatalogueFindsLabelsAndKeys) {
  UseContent({{"Catalogue/Notes/a.json", R"({"$type":"Note","name":"甲","labels":["Note"],"text":"one"})"},
              {"Catalogue/Notes/b.json", R"({"$type":"Note","name":"乙","labels":["Note","Other"],"text":"two"})"},
              {"Catalogue/c.json", R"({"$type":"Note","name":"丙","key":"third","text":"three"})"}});
  auto locations = engine::AssetCatalogue::LoadResourceLocations("Note");
  ASSERT_TRUE(locations.has_value());
  // a and b carry the label Note. c has the type Note but no labels, so it isn't counted: labels
  // and types are separate.
  ASSERT_EQ(locations->size(), 2u);
  auto notes = engine::AssetCatalogue::LoadAssets<Note>(*locations);
  ASSERT_TRUE(notes.has_value());
  EXPECT_EQ((*notes)[0]->name(), "甲");
  EXPECT_EQ((*notes)[1]->text, "two");
  const auto none = engine::AssetCatalogue::LoadResourceLocations("Missing");
  ASSERT_TRUE(none.has_value());  // an answer: no asset carries it
  EXPECT_TRUE(none->empty());
  auto third = engine::AssetCatalogue::LoadAsset<Note>("third");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->name(), "丙");
  EXPECT_EQ(engine::AssetCatalogue::LoadAsset<Note>("nothing"), nullptr);
}

TEST_F(ContentLoadingTest, ScenesLoadInSingleModeAndKeepSurvivingObjects) {
  UseContent(
      {{"Scenes/One.json",
        R"({"$type":"Scene","roots":[{"name":"A","components":[{"$type":"Widget","target":"B"}]},{"name":"B"}]})"},
       {"Scenes/Two.json", R"({"$type":"Scene","roots":[{"name":"C"}]})"}});
  ASSERT_TRUE(engine::SceneManager::LoadScene("One")) << LogText();
  auto* a = world->activeScene().FindRoot("A");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->GetComponent<Widget>()->awoke);
  EXPECT_EQ(a->GetComponent<Widget>()->target.get(), world->activeScene().FindRoot("B"));
  auto* keeper = engine::GameObject::Create("Keeper");
  engine::GameObject::DontDestroyOnLoad(keeper);
  // A handle, because loading Two destroys A: the handle then tests false, where the raw pointer
  // could dangle.
  engine::Handle<engine::GameObject> oldA(a);

  ASSERT_TRUE(engine::SceneManager::LoadScene("Two"));
  EXPECT_FALSE(oldA);
  EXPECT_NE(world->activeScene().FindRoot("C"), nullptr);
  EXPECT_TRUE(keeper->alive());
  EXPECT_FALSE(engine::SceneManager::LoadScene("Three"));
  EXPECT_TRUE(engine::Log::Contains("Scene 'Three' couldn't be loaded", engine::LogLevel::Error));
}

TEST_F(ContentLoadingTest, ABackgroundLoadWaitsForItsActivation) {
  UseContent({{"Scenes/One.json", R"({"$type":"Scene","roots":[{"name":"A"}]})"},
              {"Scenes/Two.json", R"({"$type":"Scene","roots":[{"name":"C"}]})"},
              {"Scenes/Three.json", R"({"$type":"Scene","roots":[{"name":"D"}]})"}});
  ASSERT_TRUE(engine::SceneManager::LoadScene("One"));
  auto* loaderObject = engine::GameObject::Create("Loader");
  auto* loader = loaderObject->AddComponent<Quilmar::BackgroundSceneLoader>();
  loader->Enter();  // nothing started: nothing happens
  loader->sceneName = "Two";
  loader->StartLoad();
  loader->sceneName = "Three";
  loader->StartLoad();  // still the one load of "Two": a second would bring "Three"
  // Frames for the load to get ready in; A must still be there afterwards, because the switch
  // waits for Enter.
  Frames(3);
  EXPECT_NE(world->activeScene().FindRoot("A"), nullptr);
  loader->Enter();
  Frames(1);
  EXPECT_EQ(world->activeScene().FindRoot("A"), nullptr);
  EXPECT_NE(world->activeScene().FindRoot("C"), nullptr);
  // More frames, so that a second load queued by the later StartLoad would have time to show
  // itself as D.
  Frames(3);
  EXPECT_EQ(world->activeScene().FindRoot("D"), nullptr);
  EXPECT_EQ(world->activeScene().name(), "Two");
}

TEST(JsonDocumentTest, DeepNestingAndTrailingTextAreHandled) {
  // A parser that called itself once per level could run out of stack at 200000 levels.
  std::string deep(200000, '[');
  deep += std::string(200000, ']');
  auto doc = engine::JsonDocument::Parse(deep);
  EXPECT_TRUE(doc.root().isArray());
  EXPECT_THROW(engine::JsonDocument::Parse("{} x"), engine::JsonError);
  EXPECT_THROW(engine::JsonDocument::Parse(""), engine::JsonError);
  EXPECT_THROW(engine::JsonDocument::Parse(std::string(1000, '[')), engine::JsonError);
  // The big number has 30 digits, more than a 64-bit integer can hold, and 6.0 must not become 6,
  // so numbers are compared as their source text.
  auto numbers = engine::JsonDocument::Parse(R"({"big":123456789012345678901234567890,"f":6.0})");
  EXPECT_EQ(numbers.root().Find("big").text(), "123456789012345678901234567890");
  EXPECT_EQ(numbers.root().Find("f").text(), "6.0");
}

TEST(JsonDocumentTest, NumbersKeepTheirTextAndLoneSurrogatesFailUnlessAsked) {
  const std::string longOne = "-" + std::string(500, '3');
  auto doc = engine::JsonDocument::Parse("[" + longOne + ",1e400,2.5E-7,0]");
  EXPECT_EQ(doc.root()[0].text(), longOne);
  EXPECT_EQ(doc.root()[1].text(), "1e400");
  EXPECT_EQ(doc.root()[2].text(), "2.5E-7");
  EXPECT_EQ(doc.root()[3].text(), "0");
  // Broken number forms: a leading zero, no digit after the point, the minus or the e, trailing
  // text, a leading plus.
  for (const char* bad : {"[00]", "[1.]", "[-]", "[1e]", "[1e400x]", "[+1]"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(engine::JsonDocument::Parse(bad), engine::JsonError);
  }
  EXPECT_THROW(engine::JsonDocument::Parse(R"(["\ud800"])"), engine::JsonError);  // content stays strict
  engine::JsonParseOptions lenient;
  lenient.loneSurrogatesAsReplacement = true;
  EXPECT_EQ(engine::JsonDocument::Parse(R"(["\ud800",{"\udfff":1}])", lenient).root()[0].text(), "\uFFFD");
}

}  // namespace

ENGINE_REGISTER(Widget)
ENGINE_REGISTER(Note)
