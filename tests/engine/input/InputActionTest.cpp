/*
 * Feeds single control changes to action maps by hand, with no world and no frames, and compares
 * the callbacks that come out with an expected list. A map has to be enabled before OnControl is
 * called. A Recorder supplies the function through which the map reports, and keeps action names,
 * phases and values in order. The later tests leave events aside and cover binding paths, lookup
 * by name, cloning and the errors that Validate logs.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"

using namespace engine;

namespace {

// Every path becomes a binding of the same action, so two paths give one action that two controls
// can hold down together. An empty list gives an action without bindings, which is enough where
// only names matter.
InputAction ButtonAction(std::string name, std::vector<std::string> paths,
                         InputActionType type = InputActionType::Button) {
  InputAction action;
  action.name = std::move(name);
  action.type = type;
  for (auto& p : paths) action.bindings.push_back({p});
  return action;
}

// The function from emit() captures this, so the Recorder must outlive every use of it. Both lists
// grow by one entry per callback, so the same index in calls and values belongs to the same
// callback.
struct Recorder {
  std::vector<std::pair<std::string, InputActionPhase>> calls;
  std::vector<float> values;
  InputAction::Emit emit() {
    return [this](const CallbackContext& c) {
      calls.emplace_back(c.action->name, c.phase);
      values.push_back(c.value);
    };
  }
};

using P = InputActionPhase;

TEST(InputAction, PressGivesStartedThenPerformedAndReleaseGivesCancelled) {
  InputActionMap map;
  map.name = "GamePlay";
  map.actions = {ButtonAction("Cancel", {"<Keyboard>/escape", "<Android>/back"}),
                 ButtonAction("Type", {"<Keyboard>/a"})};
  map.Enable();
  Recorder r;
  map.OnControl(InputControl::Of(Key::Escape), true, r.emit());
  EXPECT_TRUE(map.FindAction("Cancel")->IsPressed());
  map.OnControl(InputControl::Of(Key::AndroidBack), true, r.emit());  // already pressed: nothing
  map.OnControl(InputControl::Of(Key::Escape), false, r.emit());      // back still held: nothing
  // The number of held bindings goes 1, 2, 1, 0 over these four calls. Only the first step up and
  // the last step down report, so Cancelled comes here, with value 0.
  map.OnControl(InputControl::Of(Key::AndroidBack), false, r.emit());
  map.OnControl(InputControl::Of(Key::B), true, r.emit());  // bound to nothing
  using C = std::vector<std::pair<std::string, P>>;
  EXPECT_EQ(r.calls, (C{{"Cancel", P::Started}, {"Cancel", P::Performed}, {"Cancel", P::Cancelled}}));
  EXPECT_EQ(r.values, (std::vector<float>{1, 1, 0}));
  EXPECT_FALSE(map.FindAction("Cancel")->IsPressed());
  // The action returns to Waiting, not Disabled, because the map is still enabled.
  EXPECT_EQ(map.FindAction("Cancel")->phase(), P::Waiting);
}

TEST(InputAction, APressActionReportsEachPressOnceAsPerformedAndItsReleaseNotAtAll) {
  InputActionMap map;
  map.actions = {ButtonAction("Cancel", {"<Keyboard>/escape", "<Android>/back"}, InputActionType::Press)};
  map.Enable();
  Recorder r;
  map.OnControl(InputControl::Of(Key::Escape), true, r.emit());
  EXPECT_TRUE(map.FindAction("Cancel")->IsPressed());
  map.OnControl(InputControl::Of(Key::AndroidBack), true, r.emit());  // already pressed: nothing
  // The releases are silent but still have to be tracked. If the action stayed pressed, the next
  // Escape would count as already held and the second Performed would be missing.
  map.OnControl(InputControl::Of(Key::Escape), false, r.emit());
  map.OnControl(InputControl::Of(Key::AndroidBack), false, r.emit());
  EXPECT_FALSE(map.FindAction("Cancel")->IsPressed());
  map.OnControl(InputControl::Of(Key::Escape), true, r.emit());
  map.Disable(r.emit());  // held while the map goes: nothing is in progress to cancel
  using C = std::vector<std::pair<std::string, P>>;
  EXPECT_EQ(r.calls, (C{{"Cancel", P::Performed}, {"Cancel", P::Performed}}));
  EXPECT_EQ(r.values, (std::vector<float>{1, 1}));
}

TEST(InputAction, DisablingAMapCancelsWhatIsInProgressAndSilencesIt) {
  InputActionMap map;
  // The two types differ on Disable: the held Button action gets a Cancelled, while the
  // PassThrough action reported one Performed on its press and gets nothing more, although its
  // button is still down.
  map.actions = {ButtonAction("Cancel", {"<Keyboard>/escape"}),
                 ButtonAction("Point", {"<Mouse>/leftButton"}, InputActionType::PassThrough)};
  map.Enable();
  Recorder r;
  map.OnControl(InputControl::Of(Key::Escape), true, r.emit());
  map.OnControl(InputControl::Of(MouseButton::Left), true, r.emit());
  map.Disable(r.emit());
  // Disable has already ended this press, so the late release must not give a second Cancelled.
  map.OnControl(InputControl::Of(Key::Escape), false, r.emit());
  using C = std::vector<std::pair<std::string, P>>;
  EXPECT_EQ(r.calls,
            (C{{"Cancel", P::Started}, {"Cancel", P::Performed}, {"Point", P::Performed}, {"Cancel", P::Cancelled}}));
  EXPECT_EQ(map.FindAction("Cancel")->phase(), P::Disabled);
}

TEST(InputAction, ACallbackThatDisablesTheMapStopsTheRestOfThatPress) {
  InputActionMap map;
  map.actions = {ButtonAction("First", {"<Keyboard>/enter"}), ButtonAction("Second", {"<Keyboard>/enter"})};
  map.Enable();
  std::vector<std::pair<std::string, P>> calls;
  // The lambda captures emit by reference and hands it to Disable, so it is entered again while
  // OnControl is still running. The nested call carries Cancelled, for which started() is false,
  // and the recursion ends there. First then never reaches Performed, and Second reports nothing.
  InputAction::Emit emit = [&](const CallbackContext& c) {
    calls.emplace_back(c.action->name, c.phase);
    if (c.started()) map.Disable(emit);
  };
  map.OnControl(InputControl::Of(Key::Enter), true, emit);
  using C = std::vector<std::pair<std::string, P>>;
  EXPECT_EQ(calls, (C{{"First", P::Started}, {"First", P::Cancelled}}));
}

TEST(InputBinding, DisplayTextLeavesTheDeviceOut) {
  struct Case {
    const char* path;
    const char* text;
  };
  // Known controls get a readable name, so "leftButton" becomes "Left Button". An unknown one only
  // has its first letter raised, as in "ButtonSouth", and a path without a device works too.
  const Case cases[] = {{"<Keyboard>/escape", "Escape"},
                        {"<Keyboard>/a", "A"},
                        {"<Keyboard>/comma", "Comma"},
                        {"<Android>/back", "Back"},
                        {"<Mouse>/leftButton", "Left Button"},
                        {"<Gamepad>/buttonSouth", "ButtonSouth"},
                        {"escape", "Escape"},
                        {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(InputBinding::ToDisplayString(c.path), c.text) << c.path;
  EXPECT_FALSE(InputBinding::ParsePath("<Keyboard>/back").valid()) << "the back key is the phone's";
  // A path can have a display text and still not be valid, so the text is no test of a binding.
  EXPECT_FALSE(InputBinding::ParsePath("<Gamepad>/buttonSouth").valid());
}

TEST(InputActionAsset, LookupByMapAndActionNeverFails) {
  InputActionAsset asset;
  asset.SetName("InputActions");
  asset.maps.resize(2);
  asset.maps[0].name = "GamePlay";
  asset.maps[0].actions = {ButtonAction("Cancel", {"<Keyboard>/escape"})};
  asset.maps[1].name = "UI";
  asset.maps[1].actions = {ButtonAction("Submit", {"<Keyboard>/enter"}), ButtonAction("Cancel", {})};
  // Comparing addresses shows that the lookup returns the asset's own action and not a copy. Such
  // pointers lead into the vectors, so they hold only while maps and actions are not resized.
  EXPECT_EQ(asset.FindAction("UI/Submit"), &asset.maps[1].actions[0]);
  // Submit exists in UI, but a path that names a map is not searched for in the other maps.
  EXPECT_EQ(asset.FindAction("GamePlay/Submit"), nullptr);
  EXPECT_EQ(asset.FindAction("Texting/Cancel"), nullptr);
  EXPECT_EQ(asset.FindAction("Cancel"), &asset.maps[0].actions[0]) << "a bare name: first map first";
  EXPECT_EQ(asset.FindAction(""), nullptr);
  EXPECT_EQ(asset.FindAction("/"), nullptr);

  auto copy = asset.Clone();
  copy->FindActionMap("UI")->Enable();
  EXPECT_TRUE(copy->FindAction("UI/Submit")->enabled());
  EXPECT_FALSE(asset.FindAction("UI/Submit")->enabled()) << "a copy keeps its state to itself";
}

TEST(InputActionAsset, ValidateNamesEveryContentProblem) {
  Log::StartCapture();
  InputActionAsset asset;
  asset.SetName("InputActions");
  // Two maps share a name and the third keeps none, so one Validate call has to report four
  // problems and cannot stop at the first.
  asset.maps.resize(3);
  asset.maps[0].name = "UI";
  asset.maps[0].actions = {ButtonAction("Cancel", {"<Keyboard>/escap"}), ButtonAction("Cancel", {})};
  asset.maps[1].name = "UI";
  asset.Validate();
  EXPECT_TRUE(Log::Contains("\"UI/Cancel\" has an unknown binding \"<Keyboard>/escap\"", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("the action \"UI/Cancel\" is declared twice", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("the action map \"UI\" is declared twice", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("an action map has no name", LogLevel::Error));
  Log::StopCapture();
}

}  // namespace
