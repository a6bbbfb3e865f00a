/*
 * Passes the input component's action events through two handler chains. Awake subscribes and
 * OnDestroy ends the subscription; in between, each event reaches the global chain first, then the
 * one filed under the action's name. The mode is not stored here: SwitchMode sets the component's
 * action map and CurMode works it out from that map's name, so both depend on ModeName.
 */
#include "Runtime/Input/InputManager.h"

#include <stdexcept>

#include "Engine/Input/InputBinding.h"
#include "Engine/Input/InputState.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"

namespace Quilmar {

const char* InputManager::ModeName(InputMode mode) {
  switch (mode) {
    case InputMode::GamePlay:
      return "GamePlay";
    case InputMode::UI:
      return "UI";
    case InputMode::Texting:
      return "Texting";
  }
  return "";
}

void InputManager::Awake() {
  _input = GetComponent<engine::PlayerInput>();
  if (!_input) throw std::runtime_error("the input manager needs an input component on its object");
  _subscription = _input->onActionTriggered.Add({this, &InputManager::OnActionTriggered});
}

void InputManager::OnDestroy() {
  _subscription.reset();
}

void InputManager::Bind(const std::string& name, const InputHandle& handle, bool toFirst) {
  dicBind[name].Add(handle, toFirst);
}

void InputManager::BindAll(const InputHandle& handle, bool toFirst) {
  onTrigger.Add(handle, toFirst);
}

void InputManager::Unbind(const std::string& name, const InputHandle& handle) {
  // Looked up with find, so an unknown name does not leave an empty chain behind.
  if (auto it = dicBind.find(name); it != dicBind.end()) it->second.RemoveFirst(handle);
}

void InputManager::UnBindAll(const InputHandle& handle) {
  onTrigger.RemoveFirst(handle);
}

void InputManager::OnActionTriggered(const CallbackContext& context) {
  // Both chains as they stand now: a handler may bind, unbind or dispatch again meanwhile.
  const Chain::Snapshot global = onTrigger.snapshot();
  Chain::Snapshot bound;
  if (context.action)
    if (auto it = dicBind.find(context.action->name); it != dicBind.end()) bound = it->second.snapshot();
  bool block = false;
  // Reads the flag by reference, so it sees what a handler has just set. Both chains share that
  // flag.
  const auto blocked = [&block] { return block; };
  if (global.EmitUntil(blocked, context, block)) return;
  bound.EmitUntil(blocked, context, block);
}

void InputManager::SwitchMode(InputMode mode) {
  // The map changes before the event goes out, so a listener that asks CurMode already gets the
  // new mode.
  _input->SwitchCurrentActionMap(ModeName(mode));
  InputMode m = mode;
  if (EVENT_MODE_SWITCH) EVENT_MODE_SWITCH.Invoke(m);
}

InputManager::InputMode InputManager::CurMode() const {
  const engine::InputActionMap* map = _input->currentActionMap();
  if (!map) return InputMode::GamePlay;
  for (InputMode m : {InputMode::GamePlay, InputMode::UI, InputMode::Texting})
    if (map->name == ModeName(m)) return m;
  throw std::runtime_error("the current action map '" + map->name + "' is none of the input modes");
}

// The first answer for a key is kept, even an empty one, and later binding changes do not alter
// it. The search does not stop at a match: if several maps have the action, the last with a
// binding decides.
std::string InputManager::GetKeyString(const std::string& inputKey) {
  if (auto it = _dicKeyString.find(inputKey); it != _dicKeyString.end()) return it->second;
  std::string text;
  if (_input->actions)
    for (auto& map : _input->actions->maps)
      for (auto& action : map.actions)
        if (action.name == inputKey && !action.bindings.empty())
          text = engine::InputBinding::ToDisplayString(action.bindings.front().path);
  _dicKeyString[inputKey] = text;
  return text;
}

bool InputManager::IsKeyPress(const std::string& inputKey) {
  if (!_input->actions) return false;
  // The path is limited to the current mode's map, such as "UI/" plus the key, so an action of
  // that name in another map does not count.
  const engine::InputAction* action = _input->actions->FindAction(std::string(ModeName(CurMode())) + "/" + inputKey);
  return action && action->IsPressed();
}

void InputManager::Update() {
  // A clicked button would otherwise stay selected (and keep its selected look).
  if (!engine::InputState::GetMouseButtonUp(engine::MouseButton::Left)) return;
  auto& events = engine::EventSystem::current();
  engine::GameObject* selected = events.currentSelectedGameObject();
  // Other selected objects, those without a button, keep their selection.
  if (selected && selected->GetComponent<engine::Button>()) events.SetSelectedGameObject(nullptr);
}

void InputManager::Reflect(engine::ClassBuilder<InputManager>& b) {
  b.Base<engine::Component>().Requires<engine::PlayerInput>();
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::InputManager)
