/*
 * Tests how key presses travel from simulated input to bound handlers. For each phase of an action
 * the input manager runs the global chain from BindAll and then the chain bound to that action's
 * name, and a handler that sets block stops the rest. Probes record their calls in gCalls, so the
 * expected vectors fix the order as well as the set of calls. Other tests cover input modes, key
 * texts, chains that change or lose owners, and shutdown. InputSelectionTest uses a UI fixture to
 * check the per-frame clearing of a button's selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputBinding.h"
#include "Engine/Input/InputState.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Toggle.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Runtime/UI/UIManager.h"
#include "engine/ui/UiTestKit.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::InputManager;
using Ctx = InputManager::CallbackContext;

// Shared by the probes, Record and Rebinder; the InputManagerTest fixture empties it at the end of
// SetUp.
std::vector<std::string> gCalls;

// A handler's owner: bindings hold its id, so it must be a component.
class InputProbe : public engine::Component {
 public:
  std::string name;
  bool blocks = false;
  void Handle(Ctx context, bool& block) {
    const char* phase = context.started() ? "started" : context.performed() ? "performed" : "cancelled";
    gCalls.push_back(name + ":" + phase);
    // Only ever sets the flag, so a non-blocking probe does not undo a block set before it.
    if (blocks) block = true;
  }
  // Builds a new handle at each call. Unbinding with a fresh one works because entries are matched
  // by equal owner and method, not by the handle object itself.
  InputManager::InputHandle handle() { return {this, &InputProbe::Handle}; }
  static void Reflect(engine::ClassBuilder<InputProbe>& b) { b.Base<engine::Component>(); }
};

InputProbe& Probe(const std::string& name, bool blocks = false) {
  auto* probe = engine::GameObject::Create("Probe " + name)->AddComponent<InputProbe>();
  probe->name = name;
  probe->blocks = blocks;
  return *probe;
}

// A free function has no owning component, so no owner's death can silence it. That is what the
// shutdown test relies on to notice a late dispatch.
void Record(Ctx context, bool&) {
  gCalls.push_back(context.cancelled() ? "free:cancelled" : "free");
}

class InputManagerTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Brings up the manager and, with it, the core object the next line reads the input manager
    // from.
    Quilmar::GameManager::Touch();
    input = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->inputManager.get();
    ASSERT_NE(input, nullptr);
    // The dispatch is the same for every action; these cases press a button action, which
    // reports all three phases ("Cancel" in the content reports its press alone).
    auto* player = input->GetComponent<engine::PlayerInput>();
    ASSERT_NE(player, nullptr);
    // Changed in each map that has the action, so the result does not depend on which map is
    // current.
    for (auto& map : player->actions->maps)
      if (engine::InputAction* cancel = map.FindAction("Cancel")) cancel->type = engine::InputActionType::Button;
    gCalls.clear();
  }
  void PressAndReleaseEscape() {
    engine::InputState::SimulateKey(engine::Key::Escape, true);
    // The press gets a frame of its own; the release is simulated only after that frame has seen
    // the key down.
    Frames(1);
    engine::InputState::SimulateKey(engine::Key::Escape, false);
    Frames(1);
  }
  InputManager* input = nullptr;
};

TEST_F(InputManagerTest, APressAndReleaseRunBothChainsForEveryPhase) {
  InputProbe &global = Probe("G"), &bound = Probe("X");
  input->BindAll(global.handle(), false);
  input->Bind("Cancel", bound.handle(), false);
  PressAndReleaseEscape();
  // One frame reports both started and performed for the press. Each phase goes through the global
  // chain and then the bound one before the next phase begins.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"G:started", "X:started", "G:performed", "X:performed", "G:cancelled",
                                              "X:cancelled"}));
}

TEST_F(InputManagerTest, ABlockingGlobalHandlerStopsTheRest) {
  InputProbe &a = Probe("A", true), &b = Probe("B"), &x = Probe("X");
  input->BindAll(a.handle(), false);
  input->BindAll(b.handle(), false);
  input->Bind("Cancel", x.handle(), false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  // A blocks in each phase separately, so it is heard twice, while B behind it and X in the bound
  // chain hear nothing.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A:started", "A:performed"}));
}

TEST_F(InputManagerTest, ABlockingGlobalHandlerStopsEvenTheFirstHandlerOfTheBoundChain) {
  InputProbe &a = Probe("A", true), &x = Probe("X");
  input->BindAll(a.handle(), false);
  input->Bind("Cancel", x.handle(), true);  // in front of the window manager's
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A:started", "A:performed"}));
}

TEST_F(InputManagerTest, BindingToTheFrontAndTwiceAndUnbindingOnce) {
  InputProbe &h = Probe("H"), &g = Probe("G");
  input->Bind("Cancel", h.handle(), true);  // a new chain: toFirst makes no difference
  input->Bind("Cancel", g.handle(), true);
  // Binding an equal handler again adds a second entry at the back, so H runs twice per phase,
  // after G.
  input->Bind("Cancel", h.handle(), false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"G:started", "H:started", "H:started", "G:performed", "H:performed",
                                              "H:performed"}));
  gCalls.clear();
  input->Unbind("Cancel", h.handle());  // the first entry goes
  input->Unbind("Cancel", g.handle());
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  Frames(1);
  // Two H entries and one G lose an H and the G, leaving one H to hear the release.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"H:cancelled"}));
}

TEST_F(InputManagerTest, UnbindingTakesTheFirstEqualEntryOfEitherChain) {
  // H, G, H: without the first H the chain runs G then H; without the last, H then G.
  InputProbe &h = Probe("H"), &g = Probe("G");
  // Leaves H, G, H in both chains, so that the end an unbind takes from shows in the order that
  // remains.
  for (auto bind : {&h, &g, &h}) {
    input->BindAll(bind->handle(), false);
    input->Bind("Cancel", bind->handle(), false);
  }
  input->UnBindAll(h.handle());
  input->Unbind("Cancel", h.handle());
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  // Both chains are now G, H, so each phase gives that pair twice: once from the global chain,
  // once from the bound one.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"G:started", "H:started", "G:started", "H:started", "G:performed",
                                              "H:performed", "G:performed", "H:performed"}));
}

TEST_F(InputManagerTest, ModesKeyTextsAndPressQueries) {
  EXPECT_EQ(input->CurMode(), InputManager::InputMode::GamePlay);
  input->SwitchMode(InputManager::InputMode::UI);
  EXPECT_EQ(input->CurMode(), InputManager::InputMode::UI);
  EXPECT_EQ(input->GetKeyString("Cancel"), "Escape");
  EXPECT_EQ(input->GetKeyString("Jump"), "");
  // The second ask must give the same answer as the first for an action without a key text.
  EXPECT_EQ(input->GetKeyString("Jump"), "");
  EXPECT_FALSE(input->IsKeyPress("Cancel"));
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(input->IsKeyPress("Cancel"));
  EXPECT_FALSE(input->IsKeyPress("Jump"));
}

// An input manager of its own, on a player given `actions` (none: no current map).
InputManager* OwnInput(std::shared_ptr<engine::InputActionAsset> actions) {
  auto* object = engine::GameObject::Create("Player");
  // The object stays inactive until both components and the actions are in place, so nothing that
  // runs on activation meets a half-built player.
  object->SetActive(false);
  object->AddComponent<engine::PlayerInput>()->actions = std::move(actions);
  auto* own = object->AddComponent<InputManager>();
  object->SetActive(true);
  return own;
}

std::shared_ptr<engine::InputActionAsset> JumpInTwoMaps() {
  auto asset = std::make_shared<engine::InputActionAsset>();
  for (const char* map : {"GamePlay", "UI"}) {
    engine::InputActionMap m;
    m.name = map;
    engine::InputAction jump;
    jump.name = "Jump";
    // The two maps bind different keys, which lets a test tell from the text which map it came
    // from.
    jump.bindings.push_back({std::string(map) == "UI" ? "<Keyboard>/enter" : "<Keyboard>/space"});
    m.actions.push_back(jump);
    asset->maps.push_back(m);
  }
  return asset;
}

struct ModeListener {
  std::vector<InputManager::InputMode> heard;
  void Hear(InputManager::InputMode& mode) { heard.push_back(mode); }
};

TEST_F(InputManagerTest, EveryModeSwitchIsAnnouncedAndWithoutAMapTheModeIsGamePlay) {
  // A player without actions has no current map to read a mode from, so the answer falls back to
  // GamePlay.
  EXPECT_EQ(OwnInput(nullptr)->CurMode(), InputManager::InputMode::GamePlay);

  InputManager* own = OwnInput(JumpInTwoMaps());
  ModeListener listener;
  own->EVENT_MODE_SWITCH += {&listener, &ModeListener::Hear};
  own->SwitchMode(InputManager::InputMode::UI);
  own->SwitchMode(InputManager::InputMode::Texting);  // no such map: the map stays, still announced
  EXPECT_EQ(own->CurMode(), InputManager::InputMode::UI);
  // The listener hears the mode asked for, even when the switch to Texting leaves the UI map
  // current.
  EXPECT_EQ(listener.heard,
            (std::vector<InputManager::InputMode>{InputManager::InputMode::UI, InputManager::InputMode::Texting}));
}

TEST_F(InputManagerTest, TheKeyTextIsTheLastMapsAndIsKeptOnceAsked) {
  InputManager* own = OwnInput(JumpInTwoMaps());
  auto* player = own->GetComponent<engine::PlayerInput>();
  // The expected text comes from the engine's own conversion, so the test does not fix its
  // wording.
  const std::string enter = engine::InputBinding::ToDisplayString("<Keyboard>/enter");
  EXPECT_EQ(own->GetKeyString("Jump"), enter);
  // maps[1] is the UI map, the one the text was taken from. Its binding now names another key, and
  // the unchanged answer shows that the first text was kept.
  player->actions->maps[1].actions[0].bindings[0].path = "<Keyboard>/a";
  EXPECT_EQ(own->GetKeyString("Jump"), enter);
}

TEST_F(InputManagerTest, ClosingTheGameWithCancelHeldDispatchesNothing) {
  auto ui = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
  input->BindAll(&Record, false);
  input->Bind("Cancel", &Record, false);  // after PopTop
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  Quilmar::UIWindow* staff = ui->GetWindow("UI_Staff");
  ASSERT_NE(staff, nullptr);
  // Shown only after the press has been dispatched, so that press cannot close it again.
  staff->Show(false);  // on the stack while Escape is still held
  ASSERT_FALSE(ui->IsStackEmpty());
  // Drops the calls recorded for the press, so anything found below was dispatched during
  // shutdown.
  gCalls.clear();
  world.reset();  // quitting: the release is never reported, so nothing closes
  // The message is evaluated only if the check fails, when there is at least one entry for front()
  // to return.
  EXPECT_TRUE(gCalls.empty()) << gCalls.front();
}

TEST_F(InputManagerTest, AHandlerWhoseOwnerIsDestroyedIsSkippedAndDropped) {
  InputProbe &gone = Probe("Gone"), &kept = Probe("Kept");
  input->BindAll(gone.handle(), false);
  input->Bind("Cancel", gone.handle(), false);
  input->Bind("Cancel", kept.handle(), false);
  engine::GameObject::Destroy(gone.gameObject());
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"Kept:started", "Kept:performed"}));
  // The dispatch does not just skip the dead owner's entry but removes it, here from the global
  // chain and below from the bound one.
  EXPECT_TRUE(input->onTrigger.empty());
  EXPECT_EQ(input->dicBind["Cancel"].size(), 2u);  // PopTop and Kept
}

// Binds and unbinds on every chain from inside a dispatch.
class Rebinder : public engine::Component {
 public:
  InputManager* input = nullptr;
  InputProbe* late = nullptr;
  void Handle(Ctx, bool&) {
    gCalls.push_back("rebind");
    // Removes its own entry while it is running, so the next phase no longer calls it.
    input->UnBindAll({this, &Rebinder::Handle});
    input->BindAll(late->handle(), true);
    input->Bind("Cancel", late->handle(), true);
    // Binds to an action other than the one being dispatched, so the set of chains may change as
    // well as the chains themselves.
    input->Bind("Jump", late->handle(), false);
  }
  static void Reflect(engine::ClassBuilder<Rebinder>& b) { b.Base<engine::Component>(); }
};

TEST_F(InputManagerTest, ChainsChangedDuringADispatchChangeFromTheNextOne) {
  auto ui = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
  Quilmar::UIWindow* staff = ui->GetWindow("UI_Staff");
  // Gives PopTop an open window to close, which makes its call visible.
  staff->Show(false);
  auto* rebinder = engine::GameObject::Create("Rebinder")->AddComponent<Rebinder>();
  rebinder->input = input;
  rebinder->late = &Probe("L");
  input->BindAll({rebinder, &Rebinder::Handle}, false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  // "Cancel" still reached PopTop in the dispatch that changed the chains.
  EXPECT_FALSE(staff->showing());
  EXPECT_TRUE(ui->IsStackEmpty());
  // The started phase runs the chains as they were, so L is absent although it was put in front.
  // The performed phase finds L in both chains and no Rebinder.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"rebind", "L:performed", "L:performed"}));
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

// The per-frame step clears a clicked button's selection when the left button comes up.
class InputSelectionTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The selection is cleared by the input manager's per-frame step, so the manager has to exist
    // in this fixture too.
    Quilmar::GameManager::Touch();
  }
};

TEST_F(InputSelectionTest, ReleasingTheLeftButtonClearsASelectedButtonAndNothingElse) {
  engine::GameObject* canvas = RootCanvas("Canvas");
  engine::GameObject* buy = Box("Buy", canvas, {200, 100});
  buy->AddComponent<engine::Button>();
  engine::GameObject* sound = Box("Sound", canvas, {100, 100}, {300, 0});
  sound->AddComponent<engine::Toggle>();
  Frames(1);
  auto& events = engine::EventSystem::current();

  PointerTo({640, 360});
  Button(engine::MouseButton::Left, true);
  Frames(1);
  // The selection must last while the button is down; clearing it on the press would fail here.
  EXPECT_EQ(events.currentSelectedGameObject(), buy) << "held down: the press selects it";
  Button(engine::MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);

  // A toggle is selectable but no button: its selection stays after the click.
  ClickAt({640 + 300, 360});
  EXPECT_EQ(events.currentSelectedGameObject(), sound);
  Frames(2);
  EXPECT_EQ(events.currentSelectedGameObject(), sound);

  // A selected button stays selected until the left button comes up: not on another button's
  // release, not on the left button's press.
  PointerTo({640, 360});
  // Selected directly, without a click, so no left release is pending and the right button's
  // effect can be seen alone.
  events.SetSelectedGameObject(buy);
  Button(engine::MouseButton::Right, true);
  Button(engine::MouseButton::Right, false);
  Frames(2);
  EXPECT_EQ(events.currentSelectedGameObject(), buy);
  Button(engine::MouseButton::Left, true);
  Frames(1);
  EXPECT_EQ(events.currentSelectedGameObject(), buy);
  Button(engine::MouseButton::Left, false);
  Frames(1);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

}  // namespace

// Both probe types are added with AddComponent like any other component, so they are registered
// with the engine along with the base class their Reflect functions name.
ENGINE_REGISTER(InputProbe)
ENGINE_REGISTER(Rebinder)
