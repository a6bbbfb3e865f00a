/*
 * Runs a PlayerInput component in a test world and checks which callbacks reach its subscribers.
 * Keys go into InputState, a frame carries them to the player's current map, and onActionTriggered
 * passes the phases on. The fixture's own subscriber turns each callback into a string of map,
 * action and phase, and most tests compare that list. The rest of the work is in the awkward
 * moments: switching or disabling while a key is held, and subscribers that throw, leave, join or
 * switch maps during a callback.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/Input/PlayerInput.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

using P = InputActionPhase;
using Calls = std::vector<std::string>;

// A phase that no callback is expected to carry comes out as "?", so it shows up as a mismatch in
// the compared list.
std::string PhaseName(P p) {
  switch (p) {
    case P::Started:
      return "started";
    case P::Performed:
      return "performed";
    case P::Cancelled:
      return "cancelled";
    default:
      return "?";
  }
}

// Three maps as the game has them, each with Cancel; UI also has Submit.
std::shared_ptr<InputActionAsset> GameActions() {
  auto asset = std::make_shared<InputActionAsset>();
  asset->SetName("InputActions");
  for (const char* name : {"GamePlay", "UI", "Texting"}) {
    InputActionMap map;
    map.name = name;
    InputAction cancel;
    cancel.name = "Cancel";
    cancel.bindings = {{"<Keyboard>/escape"}, {"<Android>/back"}};
    map.actions.push_back(cancel);
    // Only UI answers to Enter, which lets a test tell from that key which map is current.
    if (map.name == "UI") {
      InputAction submit;
      submit.name = "Submit";
      submit.bindings = {{"<Keyboard>/enter"}};
      map.actions.push_back(submit);
    }
    asset->maps.push_back(map);
  }
  return asset;
}

class PlayerInputTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    loaded = GameActions();
    auto* object = GameObject::Create("Core");
    // The object is inactive while the component is added, so the player wakes only at
    // SetActive(true), when its actions are already set.
    object->SetActive(false);
    player = object->AddComponent<PlayerInput>();
    player->actions = loaded;
    object->SetActive(true);
    // The map's name is read when the callback runs, so each string shows which map was current at
    // that moment. This also means that a callback must not arrive while no map is current, or the
    // lambda would follow a null pointer.
    subscription = player->onActionTriggered.Add({this, [this](const CallbackContext& c) {
                                                    calls.push_back(player->currentActionMap()->name + "/" +
                                                                    c.action->name + " " + PhaseName(c.phase));
                                                  }});
  }
  // Each call steps a frame of its own. Tests that need a press and a release in the same frame
  // call InputState directly.
  void Press(Key key) {
    InputState::SimulateKey(key, true);
    Frames(1);
  }
  void Release(Key key) {
    InputState::SimulateKey(key, false);
    Frames(1);
  }
  std::shared_ptr<InputActionAsset> loaded;
  // Resetting a token removes its subscriber, so this one is held for the whole test.
  PlayerInput::ActionEvent::Token subscription;
  PlayerInput* player = nullptr;
  Calls calls;
};

TEST_F(PlayerInputTest, CancelInTheDefaultMapReportsEveryPhase) {
  ASSERT_TRUE(player->currentActionMap());
  EXPECT_EQ(player->currentActionMap()->name, "GamePlay");
  Press(Key::Escape);
  EXPECT_TRUE(player->actions->FindAction("GamePlay/Cancel")->IsPressed());
  Frames(3);  // holding repeats nothing
  Release(Key::Escape);
  Press(Key::AndroidBack);
  Release(Key::AndroidBack);
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel started", "GamePlay/Cancel performed", "GamePlay/Cancel cancelled",
                          "GamePlay/Cancel started", "GamePlay/Cancel performed", "GamePlay/Cancel cancelled"}));
  // The fixture assigned this asset to the player, but player->actions is a copy by now. Live
  // state has to be looked up there, as the loaded asset is never enabled.
  EXPECT_FALSE(loaded->FindAction("GamePlay/Cancel")->enabled()) << "the player works on its own copy";
}

// The map is given the frame's events one by one. Asking only whether Escape is held after the
// frame would report nothing at all.
TEST_F(PlayerInputTest, PressAndReleaseWithinOneFrameStillReportAllThreePhases) {
  InputState::SimulateKey(Key::Escape, true);
  InputState::SimulateKey(Key::Escape, false);
  Frames(1);
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel started", "GamePlay/Cancel performed", "GamePlay/Cancel cancelled"}));
}

TEST_F(PlayerInputTest, OnlyTheCurrentMapReports) {
  Press(Key::Enter);  // Submit is in UI only
  Release(Key::Enter);
  EXPECT_TRUE(calls.empty());
  player->SwitchCurrentActionMap("UI");
  EXPECT_EQ(player->currentActionMap()->name, "UI");
  Press(Key::Enter);
  EXPECT_EQ(calls, (Calls{"UI/Submit started", "UI/Submit performed"}));
}

TEST_F(PlayerInputTest, SwitchingMapsCancelsWhatIsHeld) {
  Press(Key::Escape);
  calls.clear();
  // The Cancelled goes out during this call, and the subscriber still reads GamePlay as the
  // current map. The old map must therefore be cancelled before the current one changes; the other
  // way round the string would start with "Texting".
  player->SwitchCurrentActionMap("Texting");
  Release(Key::Escape);  // the Texting map never saw the press
  Press(Key::Escape);
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel cancelled", "Texting/Cancel started", "Texting/Cancel performed"}));
  EXPECT_FALSE(player->actions->FindAction("GamePlay/Cancel")->IsPressed());
}

TEST_F(PlayerInputTest, AnUnknownMapLogsAnErrorAndKeepsTheCurrentOne) {
  // Moving away from the default first shows that a failed switch keeps the current map and does
  // not fall back to GamePlay.
  player->SwitchCurrentActionMap("UI");
  player->SwitchCurrentActionMap("Menu");
  EXPECT_TRUE(Log::Contains("no action map named \"Menu\"", LogLevel::Error)) << LogText();
  EXPECT_EQ(player->currentActionMap()->name, "UI");
  player->SwitchCurrentActionMap("ui");  // names compare exactly
  EXPECT_EQ(player->currentActionMap()->name, "UI");
  Press(Key::Escape);
  EXPECT_EQ(calls, (Calls{"UI/Cancel started", "UI/Cancel performed"}));
}

TEST_F(PlayerInputTest, AThrowingSubscriberIsLoggedAndTheNextCallbackRuns) {
  int thrown = 0;
  auto thrower = player->onActionTriggered.Add({this, [&](const CallbackContext& c) {
                                                  // Only Started throws. Performed belongs to the same
                                                  // key press and must still be sent, so the exception
                                                  // may end neither the press nor the frame.
                                                  if (c.started()) {
                                                    ++thrown;
                                                    throw std::runtime_error("handler broke");
                                                  }
                                                }});
  Press(Key::Escape);
  EXPECT_EQ(thrown, 1);
  EXPECT_TRUE(Log::Contains("handler broke", LogLevel::Error)) << LogText();
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel started", "GamePlay/Cancel performed"}))
      << "the first subscriber heard both callbacks";
  // Dropping the token takes the subscriber out of the event, whose size goes from 2 to 1.
  thrower.reset();
  Release(Key::Escape);
  EXPECT_EQ(player->onActionTriggered.size(), 1u);
}

TEST_F(PlayerInputTest, ASubscriberDroppedDuringACallbackStopsAtOnceAndOneAddedHearsTheNext) {
  Calls heard;
  // The tokens are declared before the subscribers because the first lambda captures both by
  // reference and changes them while the event is being sent.
  PlayerInput::ActionEvent::Token late, dropped;
  auto first = player->onActionTriggered.Add(
      {this, [&](const CallbackContext& c) {
         heard.push_back(std::string("first ") + PhaseName(c.phase));
         // The dropped subscriber was added later and would have its turn after this one. It is
         // removed before that turn, even within the running callback, so "dropped" is never
         // recorded.
         dropped.reset();
         // The check keeps Performed from adding a second one. The late subscriber joins during
         // Started, hears nothing of that round and starts with Performed.
         if (!late.connected())
           late = player->onActionTriggered.Add(
               {this, [&](const CallbackContext& l) { heard.push_back(std::string("late ") + PhaseName(l.phase)); }});
       }});
  dropped = player->onActionTriggered.Add({this, [&](const CallbackContext&) { heard.emplace_back("dropped"); }});
  Press(Key::Escape);
  EXPECT_EQ(heard, (Calls{"first started", "first performed", "late performed"}));
}

TEST_F(PlayerInputTest, ASubscriberMaySwitchTheMapFromInsideACallback) {
  auto switcher = player->onActionTriggered.Add({this, [this](const CallbackContext& c) {
                                                   // The switch sends Cancelled back into this lambda,
                                                   // where performed() is false, so it does not
                                                   // recurse. When UI/Submit is performed, the lambda
                                                   // asks for UI again; that map is already current and
                                                   // the held Submit is not cancelled.
                                                   if (c.performed()) player->SwitchCurrentActionMap("UI");
                                                 }});
  InputState::SimulateKey(Key::Escape, true);
  InputState::SimulateKey(Key::Escape, false);
  InputState::SimulateKey(Key::Enter, true);
  Frames(1);
  // The switch cancels the held Cancel; the release then reaches UI, which never saw the press.
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel started", "GamePlay/Cancel performed", "GamePlay/Cancel cancelled",
                          "UI/Submit started", "UI/Submit performed"}));
}

TEST_F(PlayerInputTest, ADisabledPlayerHearsNothingAndCancelsOnTheWayOut) {
  Press(Key::Escape);
  calls.clear();
  // Disabling ends the held Cancel at once, without waiting for a frame.
  player->SetEnabled(false);
  EXPECT_EQ(calls, (Calls{"GamePlay/Cancel cancelled"}));
  Release(Key::Escape);
  Press(Key::Escape);
  EXPECT_EQ(calls.size(), 1u);
  player->SetEnabled(true);
  // Escape went down while the player was disabled, so this release ends a press the map did not
  // report. The press after it counts as a new one.
  Release(Key::Escape);
  Press(Key::Escape);
  EXPECT_EQ(calls.back(), "GamePlay/Cancel performed");
}

TEST_F(PlayerInputTest, AMapChosenBeforeWakingWinsAndAMissingDefaultIsReported) {
  auto* object = GameObject::Create("Other");
  object->SetActive(false);
  auto* early = object->AddComponent<PlayerInput>();
  early->actions = loaded;
  // The player has not woken yet, so the choice is remembered and takes the place of the default
  // map on waking.
  early->SwitchCurrentActionMap("Texting");
  object->SetActive(true);
  ASSERT_TRUE(early->currentActionMap());
  EXPECT_EQ(early->currentActionMap()->name, "Texting");

  auto* other = GameObject::Create("Third");
  other->SetActive(false);
  auto* missing = other->AddComponent<PlayerInput>();
  missing->actions = loaded;
  missing->defaultActionMap = "Menu";
  other->SetActive(true);
  // A default that names no map leaves the player without a current one; it does not pick another.
  // A later switch to an existing map still works.
  EXPECT_EQ(missing->currentActionMap(), nullptr);
  EXPECT_TRUE(Log::Contains("no action map named \"Menu\"", LogLevel::Error));
  Press(Key::Escape);  // nothing current: nothing reported, nothing fails
  missing->SwitchCurrentActionMap("UI");
  EXPECT_EQ(missing->currentActionMap()->name, "UI");
}

}  // namespace
