/*
 * Turns the ups and downs of bound controls into phase callbacks of one action. Enable parses the
 * bindings into controls_, with held_ matching it by index. OnControl folds held_ into a single
 * pressed state and reports according to the type, and Disable cancels what is in progress.
 */
#include "Engine/Input/InputAction.h"

#include <algorithm>

#include "Engine/Reflection/ClassBuilder.h"

ENGINE_ENUM(engine::InputActionType, false, {"Button", 0}, {"Value", 1}, {"PassThrough", 2}, {"Press", 3})

namespace engine {

void InputAction::Enable() {
  controls_.clear();
  for (const auto& binding : bindings) controls_.push_back(InputBinding::ParsePath(binding.path));
  // Controls already held when the map comes in do not count until pressed again.
  held_.assign(controls_.size(), false);
  pressed_ = false;
  phase_ = InputActionPhase::Waiting;
}

void InputAction::Disable(const Emit& emit) {
  if (!enabled()) return;
  const bool wasInProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  held_.assign(held_.size(), false);
  pressed_ = false;
  if (wasInProgress && type != InputActionType::PassThrough) Report(InputActionPhase::Cancelled, 0.0f, emit);
  // Set after the report, which leaves the phase at Cancelled.
  phase_ = InputActionPhase::Disabled;
}

void InputAction::OnControl(InputControl control, bool down, const Emit& emit) {
  if (!enabled()) return;
  bool matched = false;
  // Does not stop at the first match, as two bindings may name the same control.
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] != control) continue;
    held_[i] = down;
    matched = true;
  }
  if (!matched) return;
  const bool nowPressed = std::find(held_.begin(), held_.end(), true) != held_.end();

  if (type == InputActionType::PassThrough) {
    // Every actuation change of a bound control is its own performed callback.
    pressed_ = nowPressed;
    Report(InputActionPhase::Performed, down ? 1.0f : 0.0f, emit);
    phase_ = InputActionPhase::Waiting;
    return;
  }
  // With two keys bound, pressing both and releasing one reports only the first press; Cancelled
  // comes when the last is released.
  if (nowPressed == pressed_) return;  // a second bound control changes nothing
  pressed_ = nowPressed;
  if (type == InputActionType::Press) {
    if (nowPressed) Report(InputActionPhase::Performed, 1.0f, emit);
    if (enabled()) phase_ = InputActionPhase::Waiting;
    return;
  }
  if (nowPressed) {
    Report(InputActionPhase::Started, 1.0f, emit);
    // The Started callback may have disabled the action, and then Performed is not sent.
    if (enabled()) Report(InputActionPhase::Performed, 1.0f, emit);
  } else {
    Report(InputActionPhase::Cancelled, 0.0f, emit);
    if (enabled()) phase_ = InputActionPhase::Waiting;
  }
}

void InputAction::Report(InputActionPhase phase, float value, const Emit& emit) {
  // Set before the callback, so the callback sees the new phase and may change it, for example by
  // disabling the action.
  phase_ = phase;
  if (emit) emit(CallbackContext{this, phase, value});
}

void InputAction::Reflect(ClassBuilder<InputAction>& b) {
  // Only the settings are reflected; Enable builds the running state from them.
  b.Field("name", &InputAction::name).Field("type", &InputAction::type).Field("bindings", &InputAction::bindings);
}

}  // namespace engine

ENGINE_REGISTER(engine::InputAction)
