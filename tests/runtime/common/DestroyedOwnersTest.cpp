/*
 * Registers the same callbacks for two owners, destroys one owner, then fires every event and
 * checks that only the survivor is heard. Input bindings, button and toggle listeners and tween
 * completions are covered, both as member functions and as lambdas. Each callback writes the
 * owner's name into a shared list, so one comparison shows who was called and in which order. A
 * second test does the same for audio handles whose player was reused or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::InputManager;

// Shared by all subscribers and outliving each test, so SetUp clears it.
std::vector<std::string> gHeard;

// Something with callbacks of every kind, destroyed before they fire.
class Subscriber : public engine::Component {
 public:
  // The name is read from the game object at the time of the call, so the callback depends on its
  // owner still being there.
  void OnCancel(InputManager::CallbackContext, bool&) { gHeard.push_back(name() + " cancel"); }
  void OnClick() { gHeard.push_back(name() + " click"); }
  void OnToggled(bool) { gHeard.push_back(name() + " toggled"); }
  void OnTweenDone() { gHeard.push_back(name() + " tween"); }
  std::string name() const { return gameObject()->name(); }
  static void Reflect(engine::ClassBuilder<Subscriber>& b) { b.Base<engine::Component>(); }
};

class DestroyedOwnersTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Quilmar::GameManager::Touch();
    core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance().get();
    ASSERT_NE(core, nullptr);
    gHeard.clear();
  }
  Subscriber* Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Subscriber>(); }
  Quilmar::CoreController* core = nullptr;
};

TEST_F(DestroyedOwnersTest, CallbacksOfADestroyedOwnerAreNeverCalled) {
  Subscriber *gone = Make("gone"), *kept = Make("kept");
  InputManager* input = core->inputManager.get();
  auto* widgets = engine::GameObject::Create("Widgets");
  auto* button = widgets->AddComponent<engine::Button>();
  auto* toggle = widgets->AddComponent<engine::Toggle>();
  auto* panel = engine::GameObject::Create("Panel")->transform();  // the tweens' target lives on

  for (Subscriber* s : {gone, kept}) {
    input->BindAll({s, &Subscriber::OnCancel}, false);
    input->Bind("Cancel", {s, &Subscriber::OnCancel}, true);
    button->onClick.AddListener(s, &Subscriber::OnClick);
    // The lambda holds a bare pointer; passing s as the owner as well is what lets the button drop
    // the listener when s is destroyed.
    button->onClick.AddListener(s, [s] { gHeard.push_back(s->name() + " click by lambda"); });
    toggle->onValueChanged.AddListener(s, &Subscriber::OnToggled);
    engine::Tweens::Scale(panel, 2.0f, 0.05f).OnComplete(s, &Subscriber::OnTweenDone);
    engine::Tweens::LocalMoveX(panel, 1.0f, 0.05f).OnComplete(s, [s] { gHeard.push_back(s->name() + " moved"); });
  }
  // Destroyed after everything is registered and before anything fires.
  engine::GameObject::Destroy(gone->gameObject());

  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  button->onClick.Invoke();
  // Set to the opposite of its present value, so that the toggle really changes.
  toggle->SetIsOn(!toggle->isOn());
  Frames(6);  // past the tweens' end
  // Two cancels are expected because kept was bound twice: once through BindAll and once to
  // "Cancel" by name.
  EXPECT_EQ(gHeard, (std::vector<std::string>{"kept cancel", "kept cancel", "kept click", "kept click by lambda",
                                              "kept toggled", "kept tween", "kept moved"}));
  // Dropped rather than kept as dead entries.
  EXPECT_EQ(input->onTrigger.size(), 1u);
  // Four listeners were added, two for each owner; the member function and the lambda of kept
  // remain.
  EXPECT_EQ(button->onClick.listenerCount(), 2u);
  EXPECT_EQ(toggle->onValueChanged.listenerCount(), 1u);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(DestroyedOwnersTest, AKeptPlayerHandleNeverReachesAPlayerItNoLongerHolds) {
  Quilmar::AudioManager* audio = core->audioManager.get();
  Quilmar::AudioPlayerHandle click = audio->Play("鼠标点击");
  Quilmar::AudioController* player = click.get();
  ASSERT_NE(player, nullptr);
  click.Stop();
  Frames(1);  // back in the pool
  Quilmar::AudioPlayerHandle music = audio->Play("星光");
  ASSERT_EQ(music.get(), player);  // the click's player, now playing music
  click.Stop();
  EXPECT_TRUE(player->audioSource->isPlaying());

  engine::GameObject::Destroy(player->gameObject());  // a player gone altogether
  // The handle empties at once, before another frame runs.
  EXPECT_FALSE(music);
  music.Stop();
  // This handle lost its player twice over: the player was reused, then destroyed. Stop must still
  // do nothing.
  click.Stop();
  Frames(1);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace

ENGINE_REGISTER(Subscriber)
