/*
 * Checks that a component declaring Requires gets its partner, whether it is added in code, loaded
 * from content or copied, and what happens when the partner cannot be added or is destroyed later.
 * The small classes form a chain: one needs a partner, one inherits that need, and one needs a
 * RectTransform that a plain object cannot supply. The tests read component order, partner counts
 * and captured log lines to tell a partner that was reused from one that was added twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/UI/UI_VersionLabel.h"
#include "support/TestWorld.h"

namespace {

class ReqPartner : public engine::Component {
 public:
  int value = 0;
  static void Reflect(engine::ClassBuilder<ReqPartner>& b) {
    b.Base<engine::Component>().Field("value", &ReqPartner::value);
  }
};

// Fetches its partner when it wakes and uses it every frame, as the framework's classes do.
class ReqNeedy : public engine::Component {
 public:
  engine::Handle<ReqPartner> partner;
  // Records what Awake saw, since a partner added only afterwards would look the same to a later
  // GetComponent.
  bool partnerAtAwake = false;
  int updates = 0;
  static void Reflect(engine::ClassBuilder<ReqNeedy>& b) { b.Base<engine::Component>().Requires<ReqPartner>(); }

 protected:
  void Awake() override {
    partner = GetComponent<ReqPartner>();
    partnerAtAwake = partner.get() != nullptr;
  }
  void Update() override {
    // Counted before the partner is touched, so even an Update that failed on a missing partner
    // would raise it; a count that stands still means Update was not called.
    ++updates;
    // Uses the handle without a check and so relies on Update being held back while the partner is
    // missing.
    partner->value += 1;
  }
};

// Its requirement holds for the derived class as well.
class ReqNeedier : public ReqNeedy {
 public:
  static void Reflect(engine::ClassBuilder<ReqNeedier>& b) { b.Base<ReqNeedy>(); }
};

// An object made with an ordinary Transform cannot meet this requirement, which makes it the
// failing case for both content and code.
class ReqNeedsRect : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<ReqNeedsRect>& b) {
    b.Base<engine::Component>().Requires<engine::RectTransform>();
  }
};

using RequiredComponentsTest = testing_support::TestWorld;

// Counts every partner, because GetComponent returns just one and would hide a duplicate.
size_t CountOf(const engine::GameObject* o) {
  std::vector<ReqPartner*> found;
  o->GetComponents(found);
  return found.size();
}

TEST_F(RequiredComponentsTest, AddingAComponentAddsItsMissingPartnerFirst) {
  auto* object = engine::GameObject::Create("Object");
  auto* needy = object->AddComponent<ReqNeedier>();
  // The three are the object's own transform, the partner and the ReqNeedier, whose requirement
  // comes from its base class.
  ASSERT_EQ(object->components().size(), 3u);
  EXPECT_EQ(object->components()[1].get(), object->GetComponent<ReqPartner>());  // before the one needing it
  EXPECT_TRUE(needy->partnerAtAwake);
  // A partner already there is used, not doubled.
  object->AddComponent<ReqNeedy>();
  EXPECT_EQ(CountOf(object), 1u);
  // Copies carry exactly the partners of the original.
  auto* copy = engine::GameObject::Instantiate(object);
  EXPECT_EQ(CountOf(copy), 1u);
  // The partner handle is not a reflected field, so the copy does not inherit it; the copy's own
  // Awake finds the partner on its own object.
  EXPECT_EQ(copy->GetComponent<ReqNeedy>()->partner.get(), copy->GetComponent<ReqPartner>());
}

TEST_F(RequiredComponentsTest, ContentMayListThePartnerAnywhereOrLeaveItOut) {
  // Listed names the partner after the component that needs it, Left omits it, and Label does the
  // same with a framework class.
  UseContent({{"Resources/Listed.json", R"({"$type":"Template","root":{"name":"Root","components":[
                 {"$type":"ReqNeedy"},{"$type":"ReqPartner","value":5}]}})"},
              {"Resources/Left.json", R"({"$type":"Template","root":{"name":"Root","components":[
                 {"$type":"ReqNeedy"}]}})"},
              {"Resources/Label.json", R"({"$type":"Template","root":{"name":"Version",
                 "transform":{"$type":"RectTransform"},"components":[{"$type":"UI_VersionLabel"}]}})"}});
  auto listed = engine::Resources::Load<engine::Template>("Listed");
  ASSERT_NE(listed, nullptr) << LogText();
  EXPECT_EQ(CountOf(listed->root()), 1u);
  // The 5 shows that the partner written in the content is the one kept, not a default one added
  // for ReqNeedy.
  EXPECT_EQ(listed->root()->GetComponent<ReqPartner>()->value, 5);

  auto left = engine::Resources::Load<engine::Template>("Left");
  ASSERT_NE(left, nullptr) << LogText();
  ASSERT_EQ(left->root()->components().size(), 3u);
  // The added partner sits at index 1, between the transform and ReqNeedy, just as when the
  // component is added in code.
  EXPECT_NE(dynamic_cast<ReqPartner*>(left->root()->components()[1].get()), nullptr);
  auto* copy = engine::GameObject::Instantiate(left->root());
  EXPECT_TRUE(copy->GetComponent<ReqNeedy>()->partnerAtAwake);

  // One of the framework's own: the version label brings its label.
  auto label = engine::Resources::Load<engine::Template>("Label");
  ASSERT_NE(label, nullptr) << LogText();
  EXPECT_NE(label->root()->GetComponent<engine::TextLabel>(), nullptr);
}

TEST_F(RequiredComponentsTest, APartnerThatCannotBeAddedFailsClearly) {
  UseContent({{"Resources/Plain.json", R"({"$type":"Template","root":{"name":"Root","children":[
                 {"name":"Child","transform":{"$type":"Transform"},"components":[{"$type":"ReqNeedsRect"}]}]}})"}});
  try {
    engine::Resources::Load<engine::Template>("Plain");
    // Reached only if the load did not throw; an exception of another type passes the catch and
    // fails the test as well.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    // The message has to lead an author to the spot: the file, the path inside it, and which
    // component lacks what.
    EXPECT_NE(message.find("Plain.json"), std::string::npos) << message;
    EXPECT_NE(message.find("Root/Child.components"), std::string::npos) << message;
    EXPECT_NE(message.find("ReqNeedsRect on 'Child' needs a RectTransform"), std::string::npos) << message;
  }
  auto* object = engine::GameObject::Create("Object");
  EXPECT_THROW(object->AddComponent<ReqNeedsRect>(), engine::SceneError);
  // The refused add leaves nothing behind: only the transform remains.
  EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(RequiredComponentsTest, ADestroyedPartnerIsReportedOnceAndTheComponentRestsUntilOneIsBack) {
  auto* object = engine::GameObject::Create("Object");
  auto* needy = object->AddComponent<ReqNeedy>();
  Frames(2);
  EXPECT_EQ(needy->updates, 2);
  engine::GameObject::Destroy(object->GetComponent<ReqPartner>());
  // Five frames, so that a report made on each of them would give five errors rather than one.
  Frames(5);
  EXPECT_EQ(needy->updates, 2);
  size_t errors = 0;
  for (const auto& line : engine::Log::Captured())
    if (line.level == engine::LogLevel::Error) {
      ++errors;
      EXPECT_NE(line.text.find("ReqNeedy on 'Object' needs a ReqPartner"), std::string::npos) << line.text;
    }
  EXPECT_EQ(errors, 1u) << LogText();

  // Awake has already run and does not run again, so the handle still refers to the destroyed
  // partner and must be set by hand before Update uses it.
  needy->partner = object->AddComponent<ReqPartner>();
  Frames(1);
  EXPECT_EQ(needy->updates, 3);
}

}  // namespace

ENGINE_REGISTER(ReqPartner)
ENGINE_REGISTER(ReqNeedy)
ENGINE_REGISTER(ReqNeedier)
ENGINE_REGISTER(ReqNeedsRect)
