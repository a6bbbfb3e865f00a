/*
 * Runs an Animator over a controller written as JSON and checks its states, clip weights and times
 * frame by frame. The fixture writes the content, loads the controller, assigns it and rebinds; a
 * test then sets parameters, steps frames of a fixed length and reads the current state back.
 * State changes are read after a frame has run, whereas blend weights are read straight after a
 * parameter is set. A second set of controllers must fail to load, with errors that name the
 * problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// Base has an Idle to Look transition tied to an exit time, an immediate one from Idle to Tired, a
// fade back from Tired and a three-entry blend. Paws has a state that a trigger enters from any
// state. The numbers expected in the tests follow from the lengths, speeds and thresholds here, so
// changing one shifts them.
const char* kController = R"({"$type": "AnimatorController", "key": "TestAnimator",
  "parameters": [{"name": "state", "type": "Int"}, {"name": "type", "type": "Trigger"},
                 {"name": "random", "type": "Float"}, {"name": "mul", "type": "Float", "defaultFloat": 1}],
  "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "look", "length": 2},
            {"name": "tired", "length": 1, "loop": true}, {"name": "tap", "length": 0.5},
            {"name": "a", "length": 1, "loop": true}, {"name": "b", "length": 3, "loop": true}],
  "layers": [
    {"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "idle", "transitions": [
        {"destination": "Look", "hasExitTime": true, "exitTime": 0.5,
         "conditions": [{"mode": "Greater", "parameter": "random", "threshold": 0.7}]},
        {"destination": "Tired", "conditions": [{"mode": "Equals", "parameter": "state", "threshold": 1}]}]},
      {"name": "Look", "clip": "look", "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Tired", "clip": "tired", "speed": 2, "speedParameter": "mul", "transitions": [
        {"destination": "Idle", "duration": 0.25, "conditions": [{"mode": "Equals", "parameter": "state", "threshold": 0}]}]},
      {"name": "Blend", "blendParameter": "random", "blend": [{"clip": "a", "threshold": 0}, {"clip": "", "threshold": 0.5},
                                                             {"clip": "b", "threshold": 1}]}]},
    {"name": "Paws", "defaultWeight": 0.5, "defaultState": "Empty", "states": [
      {"name": "Empty"},
      {"name": "Type", "clip": "tap", "transitions": [{"destination": "Empty", "hasExitTime": true, "exitTime": 1}]}],
     "anyStateTransitions": [{"destination": "Type", "conditions": [{"mode": "If", "parameter": "type"}]}]}]})";

// Controllers that do not fit, with what the error must say.
const std::vector<std::pair<std::string, std::string>> kBadControllers = {
    {R"("layers": [{"name": "L", "states": [{"name": "S", "clip": "missing"}]}])", "no clip named 'missing'"},
    {R"("layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"destination": "X", "hasExitTime": true}]}]}])",
     "'X': no such state"},
    {R"("layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"destination": "S",
          "conditions": [{"mode": "Equals", "parameter": "f"}]}]}]}])",
     "does not fit the parameter's type"},
    {R"("layers": [{"name": "L", "states": [{"name": "S", "transitions": [{"destination": "S"}]}]}])",
     "needs a condition or an exit time"},
    {R"("layers": [{"name": "L", "defaultState": "Q", "states": [{"name": "S"}]}])", "default state 'Q'"},
    {R"("layers": [])", "at least one layer"},
};

// Holds one Animator on a fresh object, already in its default states when a test body starts.
class AnimatorTest : public testing_support::TestWorld {
 protected:
  // The order matters: the files must be in place before LoadAsset, and the controller assigned
  // before Rebind. The broken controllers are only written here, not loaded, so they cannot fail
  // the other tests.
  void SetUp() override {
    TestWorld::SetUp();
    std::vector<std::pair<std::string, std::string>> files = {{"Catalogue/Test/animator.json", kController}};
    for (size_t i = 0; i < kBadControllers.size(); ++i) {
      // Each fragment is wrapped into a full document under its own key, Bad0 upwards; the last
      // test builds the same keys to load them. Parameter f is declared without a type, and the
      // Equals case depends on that not being a type Equals accepts.
      const std::string key = "Bad" + std::to_string(i);
      files.push_back({"Catalogue/Test/" + key + ".json", R"({"$type": "AnimatorController", "key": ")" + key +
                                                              R"(", "parameters": [{"name": "f"}], )" +
                                                              kBadControllers[i].first + "}"});
    }
    UseContent(files);
    auto* object = engine::GameObject::Create("Cat");
    animator = object->AddComponent<Animator>();
    animator->runtimeAnimatorController = engine::AssetCatalogue::LoadAsset<AnimatorController>("TestAnimator");
    // A fatal failure in SetUp keeps the test body from running, so no test works on a null
    // controller.
    ASSERT_TRUE(animator->runtimeAnimatorController);
    animator->Rebind();
  }
  // During a cross-fade this is true for the source state, which stays current until the fade
  // ends.
  bool In(int layer, const char* state) const { return animator->GetCurrentAnimatorStateInfo(layer).IsName(state); }
  // A fraction of the state's length, not seconds: 0.125 s into the 0.5 s tap clip is 0.25.
  float Time(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime; }

  Animator* animator = nullptr;
};

// No frame is stepped here, so these are the states and weights that Rebind leaves. Base declares
// no defaultWeight and gets 1, Paws declares 0.5.
TEST_F(AnimatorTest, StartsInTheDefaultStatesWithTheLayerWeights) {
  ASSERT_EQ(animator->layerCount(), 2);
  EXPECT_TRUE(In(0, "Idle"));
  EXPECT_TRUE(In(1, "Empty"));
  EXPECT_FALSE(In(1, "Type"));
  EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
  // Empty names no clip, so the list has no entry at all; a blend entry without a clip, by
  // contrast, is listed with a null clip.
  EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(1).empty());
  const auto& clips = animator->GetCurrentAnimatorClipInfo(0);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].clip->name, "idle");
  EXPECT_EQ(clips[0].clip->length, 1.0f);
  EXPECT_TRUE(clips[0].clip->isLooping);
  EXPECT_EQ(clips[0].weight, 1.0f);
}

// Pins the hash to fixed values, so a change of algorithm or seed fails here. Both constants
// exceed the int32_t maximum, hence the casts to compare them as the signed values StringToHash
// returns.
TEST_F(AnimatorTest, NameHashIsFixedFnv1a) {
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(0x811c9dc5u));
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int32_t>(0xe40c292cu));
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
}

TEST_F(AnimatorTest, ConditionMovesToTiredAndBackThroughACrossFade) {
  animator->SetInteger("state", 1);
  // Idle to Tired has no exit time and no duration, so a single frame completes the switch. Steps
  // of 0.125 s are exact in binary, so times add up without rounding.
  Frames(1, 0.125f);
  EXPECT_TRUE(In(0, "Tired"));
  EXPECT_EQ(Time(0), 0.0f);  // entered this frame
  // Tired has speed 2 and takes mul as its multiplier: 2 * 0.5 = 1, so 0.125 s of the 1 s clip
  // moves the normalized time by 0.125.
  animator->SetFloat("mul", 0.5f);
  Frames(1, 0.125f);
  const auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(info.speed, 2.0f);
  EXPECT_EQ(info.speedMultiplier, 0.5f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.125f);

  animator->SetInteger("state", 0);
  // This frame starts the 0.25 s fade. The next two, of 0.125 s each, complete it, and Idle has
  // then run for those 0.25 s.
  Frames(1, 0.125f);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(In(0, "Tired"));  // the source stays current while fading
  Frames(2, 0.125f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(In(0, "Idle"));
  EXPECT_FLOAT_EQ(Time(0), 0.25f);  // the destination ran during the fade
}

TEST_F(AnimatorTest, ExitTimeFiresAsTheLoopPassesItWhileTheConditionHolds) {
  animator->SetFloat("random", 0.9f);
  // Idle is 1 s long, so three frames reach 0.375, short of the exit time 0.5, although 0.9
  // already meets the condition.
  Frames(3, 0.125f);
  EXPECT_TRUE(In(0, "Idle"));
  Frames(1, 0.125f);  // reaches 0.5
  EXPECT_TRUE(In(0, "Look"));

  // Missed at the crossing: waits for the next loop.
  animator->Play("Idle", 0, 0.0f);
  animator->SetFloat("random", 0.1f);
  // With random below 0.7, five frames carry Idle to 0.625, past the exit point. When the
  // condition then holds again, the frame to 0.75 must not catch up on the missed exit.
  Frames(5, 0.125f);
  animator->SetFloat("random", 0.9f);
  Frames(1, 0.125f);
  EXPECT_TRUE(In(0, "Idle"));
  Frames(6, 0.125f);  // 1.5
  EXPECT_TRUE(In(0, "Look"));

  // From 1 on: once the state has run its whole length (Look is 2 s long).
  animator->SetFloat("random", 0.0f);
  // 15 frames make 1.875 s, or 0.9375 of Look; the sixteenth reaches 2 s and so the exit time of
  // 1.
  Frames(15, 0.125f);
  EXPECT_TRUE(In(0, "Look"));
  EXPECT_FLOAT_EQ(Time(0), 15 * 0.125f / 2.0f);
  Frames(1, 0.125f);
  EXPECT_TRUE(In(0, "Idle"));
}

// A trigger stays set until a transition uses it, and that transition clears it.
TEST_F(AnimatorTest, ATriggerServesOneTransitionAndReentersTheSameState) {
  animator->SetTrigger("type");
  EXPECT_TRUE(animator->GetBool("type"));
  Frames(1, 0.125f);
  EXPECT_TRUE(In(1, "Type"));
  EXPECT_FALSE(animator->GetBool("type"));
  // 0.125 s of the 0.5 s clip is 0.25; entering the state a second time would have put the time
  // back to 0.
  Frames(1, 0.125f);  // not taken again
  EXPECT_FLOAT_EQ(Time(1), 0.25f);

  animator->SetTrigger("type");
  Frames(1, 0.125f);
  EXPECT_TRUE(In(1, "Type"));
  EXPECT_EQ(Time(1), 0.0f);  // started again
  // Four frames run the clip to its end, where the exit time of 1 leads back to Empty.
  Frames(4, 0.125f);
  EXPECT_TRUE(In(1, "Empty"));

  animator->SetTrigger("type");
  // Withdrawn before a frame runs, the trigger starts no transition.
  animator->ResetTrigger("type");
  Frames(1, 0.125f);
  EXPECT_TRUE(In(1, "Empty"));
}

TEST_F(AnimatorTest, BlendWeighsItsClipsByTheParameter) {
  animator->Play("Blend", 0);
  struct Case {
    float random;
    std::vector<std::pair<std::string, float>> clips;  // "" for the entry without a clip
  };
  // The entries sit at 0, 0.5 and 1, and weights are linear between neighbours: 0.125 is a quarter
  // of the way from 0 to 0.5, which gives 0.75 and 0.25. Outside the range the end entry takes the
  // full weight, and entries of weight 0 are left out of the list.
  const std::vector<Case> cases = {
      {-1.0f, {{"a", 1.0f}}},
      {0.0f, {{"a", 1.0f}}},
      {0.125f, {{"a", 0.75f}, {"", 0.25f}}},
      {0.5f, {{"", 1.0f}}},
      {0.75f, {{"", 0.5f}, {"b", 0.5f}}},
      {2.0f, {{"b", 1.0f}}},
  };
  for (const auto& c : cases) {
    // No frame runs inside this loop, so the weights must follow the parameter as soon as it is
    // set.
    animator->SetFloat("random", c.random);
    const auto& clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), c.clips.size()) << "random " << c.random;
    for (size_t i = 0; i < clips.size(); ++i) {
      EXPECT_EQ(clips[i].clip ? clips[i].clip->name : "", c.clips[i].first) << "random " << c.random;
      EXPECT_FLOAT_EQ(clips[i].weight, c.clips[i].second) << "random " << c.random;
    }
  }
  // The length follows the weights of the entries with clips: a (1 s) and b (3 s) half each.
  animator->SetFloat("random", 0.75f);
  // At 0.75 the weight is split between the entry without a clip and b. The first adds no length
  // and no weight, so 0.5 * 3 / 0.5 = 3 is left.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 3.0f);
  animator->SetFloat("random", 0.0f);
  // At 0 only a counts, 1 s long, so two frames bring the time from 0 to 0.25.
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(Time(0), 0.25f);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
  animator->SetFloat("nope", 1.0f);
  animator->SetFloat("nope", 2.0f);
  // Writing a bool to an Int parameter is refused with an error of its own, and state keeps 0.
  animator->SetBool("state", true);  // an int
  EXPECT_EQ(animator->GetFloat("nope"), 0.0f);
  int lines = 0;
  // The comparison adds 1 for a line that names the parameter; two writes and a read must leave
  // one such line.
  for (const auto& line : engine::Log::Captured()) lines += line.text.find("'nope'") != std::string::npos;
  EXPECT_EQ(lines, 1) << LogText();
  EXPECT_TRUE(engine::Log::Contains("of another type: 'state'", engine::LogLevel::Error)) << LogText();
  EXPECT_EQ(animator->GetInteger("state"), 0);
}

TEST_F(AnimatorTest, ContentThatDoesNotFitNamesTheProblem) {
  for (size_t i = 0; i < kBadControllers.size(); ++i) {
    const std::string key = "Bad" + std::to_string(i);
    const std::string& message = kBadControllers[i].second;
    try {
      engine::AssetCatalogue::LoadAsset<AnimatorController>(key);
      // Reached only when LoadAsset did not throw.
      ADD_FAILURE() << "no error for " << message;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      // The asset's key must be in the message as well, so that the broken file can be found among
      // many.
      EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
    }
  }
}

}  // namespace
