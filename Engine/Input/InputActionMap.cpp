/*
 * Passes enabling, disabling and control changes from a map to its actions in vector order.
 */
#include "Engine/Input/InputActionMap.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

InputAction* InputActionMap::FindAction(std::string_view actionName) {
  for (auto& action : actions)
    if (action.name == actionName) return &action;
  return nullptr;
}

// The cast lets both overloads share one search, which changes nothing.
const InputAction* InputActionMap::FindAction(std::string_view actionName) const {
  return const_cast<InputActionMap*>(this)->FindAction(actionName);
}

void InputActionMap::Enable() {
  enabled_ = true;
  for (auto& action : actions) action.Enable();
}

void InputActionMap::Disable(const InputAction::Emit& emit) {
  if (!enabled_) return;
  // Cleared before the actions are told, so a callback run by emit already sees the map disabled,
  // a nested Disable returns at once and a running OnControl loop stops.
  enabled_ = false;
  for (auto& action : actions) action.Disable(emit);
}

void InputActionMap::OnControl(InputControl control, bool down, const InputAction::Emit& emit) {
  for (auto& action : actions) {
    if (!enabled_) return;
    action.OnControl(control, down, emit);
  }
}

void InputActionMap::Reflect(ClassBuilder<InputActionMap>& b) {
  b.Field("name", &InputActionMap::name).Field("actions", &InputActionMap::actions);
}

}  // namespace engine

ENGINE_REGISTER(engine::InputActionMap)
