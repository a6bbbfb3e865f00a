#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Audio/AudioClock.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Display.h"
#include "Engine/Skeleton/SkeletonSystem.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/UISystem.h"
#include "support/TestWorld.h"

namespace {

std::vector<std::string> gSteps;

// Notes the component steps between the hooks.
class StepRecorder : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<StepRecorder>& b) { b.Base<engine::Component>(); }

 protected:
  void FixedUpdate() override { gSteps.emplace_back("FixedUpdate"); }
  void Update() override { gSteps.emplace_back("Update"); }
  void LateUpdate() override { gSteps.emplace_back("LateUpdate"); }
};

const char* SlotName(engine::FrameSlot slot) {
  using S = engine::FrameSlot;
  switch (slot) {
    case S::PlayerInput:
      return "PlayerInput";
    case S::PointerEvents:
      return "PointerEvents";
    case S::AudioClock:
      return "AudioClock";
    case S::Tweens:
      return "Tweens";
    case S::Skeletons:
      return "Skeletons";
    case S::Animators:
      return "Animators";
    case S::BeginDraw:
      return "BeginDraw";
    case S::DrawUI:
      return "DrawUI";
    case S::PresentFrame:
      return "PresentFrame";
    case S::SceneLoads:
      return "SceneLoads";
  }
  return "?";
}

class FrameScheduleTest : public testing_support::TestWorld {};

// Every system is made in an order unlike the frame's, and the input component is switched off
// and on again: the frame still runs its stages and the places within them in the stated order.
TEST_F(FrameScheduleTest, HooksRunInTheirStatedPlacesHoweverLateTheirSystemsAreMadeOrReEnabled) {
  UseContent({{"Scenes/Next.json", R"({"$type":"Scene","roots":[]})"}}, true);
  world->Service<engine::Display>();
  world->Service<engine::AnimatorSystem>();
  world->Service<engine::UISystem>();
  world->Service<engine::TweenManager>();
  world->Service<engine::AudioClock>();
  world->Service<engine::SkeletonSystem>();
  auto asset = std::make_shared<engine::InputActionAsset>();
  asset->maps.emplace_back().name = "GamePlay";
  auto* core = engine::GameObject::Create("Core");
  core->SetActive(false);
  core->AddComponent<engine::PlayerInput>()->actions = asset;
  core->AddComponent<StepRecorder>();
  core->SetActive(true);
  Frames(1);  // the recorder starts
  core->GetComponent<engine::PlayerInput>()->SetEnabled(false);
  core->GetComponent<engine::PlayerInput>()->SetEnabled(true);
  ASSERT_NE(engine::SceneManager::LoadSceneAsync("Next"), nullptr);  // switches at the frame's end

  gSteps.clear();
  world->ObserveHooks([](engine::FrameSlot slot) { gSteps.emplace_back(SlotName(slot)); });
  Frames(1, engine::World::kFixedDeltaTime);
  world->ObserveHooks(nullptr);
  EXPECT_EQ(gSteps, (std::vector<std::string>{"PlayerInput", "PointerEvents", "AudioClock", "FixedUpdate", "Update",
                                              "Tweens", "LateUpdate", "Skeletons", "Animators", "BeginDraw", "DrawUI",
                                              "PresentFrame", "SceneLoads"}));
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

// A hook added during a stage waits for the next frame, also when its place comes later in the
// stage; one dropped during the stage stops at once.
TEST_F(FrameScheduleTest, AHookAddedDuringItsStageWaitsAndOneDroppedStopsAtOnce) {
  std::vector<std::string> ran;
  engine::World::HookToken added, dropped;
  dropped = world->AddHook(engine::FrameSlot::AudioClock, {this, [&] { ran.emplace_back("dropped"); }});
  auto first = world->AddHook(
      engine::FrameSlot::PlayerInput,
      {this, [&] {
         ran.emplace_back("first");
         if (!added.connected())
           added = world->AddHook(engine::FrameSlot::PointerEvents, {this, [&] { ran.emplace_back("added"); }});
         dropped.reset();
       }});
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  ran.clear();
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

}  // namespace
ENGINE_REGISTER(StepRecorder)
