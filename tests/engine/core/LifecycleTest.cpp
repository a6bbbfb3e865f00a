/*
 * Pins down when components are woken, started, stepped and destroyed, by having a recording
 * component append "<object>.<call>" to one global list that the tests compare with the expected
 * order. Further tests cover how frame time turns into fixed steps, how a throwing Update is
 * contained, and how handles react to destruction. Nothing runs by itself: Frames drives the
 * per-frame calls, while waking, disabling and destroying take effect inside the call that asks
 * for them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "support/TestWorld.h"

namespace {

// Outlives each test, so a test that reads it clears it first.
std::vector<std::string> gCalls;

// Records every lifecycle call as "<object>.<call>".
class Recorder : public engine::Component {
 public:
  bool throwInUpdate = false;
  static void Reflect(engine::ClassBuilder<Recorder>& b) {
    b.Base<engine::Component>().Field("throwInUpdate", &Recorder::throwInUpdate);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  // Leaves two notes so that a throw shows up as an "Update" without its "Update-end".
  void Update() override {
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
    Note("Update-end");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { gCalls.push_back(name() + "." + call); }
};

using LifecycleTest = testing_support::TestWorld;

TEST_F(LifecycleTest, OneFrameRunsEveryCallInOrder) {
  gCalls.clear();
  auto* object = engine::GameObject::Create("A");
  object->AddComponent<Recorder>();
  // Waking happens inside AddComponent.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
  gCalls.clear();
  // 0.02 s is exactly one fixed step, hence the single FixedUpdate, which runs after Start and
  // before Update.
  Frames(1, 0.02f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.Update-end", "A.LateUpdate"}));
  gCalls.clear();
  object->SetActive(false);
  // The object is inactive for this whole frame, so nothing is recorded between OnDisable and
  // OnEnable.
  Frames(1, 0.02f);
  object->SetActive(true);
  engine::GameObject::Destroy(object);
  // Awake does not come again on reactivation, and Destroy has already run OnDisable and OnDestroy
  // although no frame followed it.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackWakeUntilActivated) {
  gCalls.clear();
  auto* parent = engine::GameObject::Create("P");
  parent->SetActive(false);
  auto* child = engine::GameObject::Create("C");
  child->transform()->SetParent(parent->transform(), false);
  // The child is active itself, but its parent is not, so this AddComponent does not wake the
  // recorder as it would on an active object.
  child->AddComponent<Recorder>();
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  Frames(2);
  EXPECT_TRUE(gCalls.empty());
  parent->SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
}

TEST_F(LifecycleTest, FixedStepsAccumulateAndAStallCountsAsAThirdOfASecond) {
  gCalls.clear();
  engine::GameObject::Create("A")->AddComponent<Recorder>();
  // Counts over the whole list, so the 3 expected after the second frame includes the 2 steps of
  // the first.
  auto fixedCount = [] {
    int n = 0;
    for (const auto& c : gCalls) n += c == "A.FixedUpdate";
    return n;
  };
  Frames(1, 0.05f);  // 2 steps, 0.01 left over
  EXPECT_EQ(fixedCount(), 2);
  Frames(1, 0.01f);  // the leftover makes a third
  EXPECT_EQ(fixedCount(), 3);
  gCalls.clear();
  // The earlier frames used up 0.06 s in three steps, so this one starts with nothing left over:
  // 0.3333 / 0.02 = 16.67, giving 16 whole steps.
  Frames(1, 10.0f);  // a stall counts as a third of a second: 16 steps of 0.02 s, not 500
  EXPECT_EQ(fixedCount(), 16);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::World::kMaximumDeltaTime);
  gCalls.clear();
  // 0.0133 + 0.01 = 0.0233 s, enough for one step; a backlog from the ten seconds would show here
  // as many more.
  Frames(1, 0.01f);  // only the third's own leftover (0.0133 s) carries over
  EXPECT_EQ(fixedCount(), 1);
}

TEST_F(LifecycleTest, AThrowIsLoggedWithWhereAndTheRestOfTheFrameRuns) {
  gCalls.clear();
  auto* bad = engine::GameObject::Create("Bad");
  // The flag can be set after AddComponent because Update first runs in a later frame. Bad is
  // created before Good, so Good's updates show that the throw did not cut the frame short.
  bad->AddComponent<Recorder>()->throwInUpdate = true;
  engine::GameObject::Create("Good")->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(engine::Log::Contains("Update of Recorder on 'Bad' failed: boom", engine::LogLevel::Error)) << LogText();
  int goodUpdates = 0, badEnds = 0, badUpdates = 0;
  for (const auto& c : gCalls) {
    goodUpdates += c == "Good.Update-end";
    badEnds += c == "Bad.Update-end";
    badUpdates += c == "Bad.Update";
  }
  EXPECT_EQ(goodUpdates, 2);
  EXPECT_EQ(badUpdates, 2);  // the next frame calls it again
  EXPECT_EQ(badEnds, 0);
}

TEST_F(LifecycleTest, HandlesTestEmptyOnceTheTargetIsDestroyed) {
  auto* object = engine::GameObject::Create("A");
  auto* component = object->AddComponent<Recorder>();
  engine::Handle<engine::GameObject> objectHandle(object);
  engine::Handle<Recorder> componentHandle(component);
  ASSERT_TRUE(objectHandle && componentHandle);
  // Destroying the object also empties the handle to its component, and does so before any frame
  // has run.
  engine::GameObject::Destroy(object);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_THROW(componentHandle->enabled(), engine::MissingReferenceError);
  Frames(1);  // the memory goes; the handles stay empty even when the slot is reused
  engine::GameObject::Create("B");
  EXPECT_FALSE(objectHandle);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  auto* object = engine::GameObject::Create("A");
  auto* component = object->AddComponent<Recorder>();
  // Given a component, Destroy takes only that one: GetComponent stops finding it at once, and the
  // object is still alive a frame later.
  engine::GameObject::Destroy(component);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
  Frames(1);
  EXPECT_TRUE(object->alive());
}

}  // namespace

ENGINE_REGISTER(Recorder)
