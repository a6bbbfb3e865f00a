#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/Input/InputBinding.h"
#include "Engine/Input/InputState.h"

namespace engine {
template <class T>
class ClassBuilder;

enum class InputActionType {
  Button,       // press: started then performed; release: cancelled
  Value,        // the same for our button-like controls
  PassThrough,  // every change: performed (value 1 on press, 0 on release)
  Press,        // press: performed; release: nothing (one callback per press, for "go back")
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Cancelled };

// One action of an action map: a name, a type and its bindings. Runs only while its map is the
// current one (enabled).
class InputAction {
 public:
  // What a callback receives: the action, the phase it entered and its value then (1 while the
  // control is pressed, 0 after the release). Valid for the call; the action outlives it.
  struct CallbackContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    float value = 0.0f;
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool cancelled() const { return phase == InputActionPhase::Cancelled; }
    float ReadValue() const { return value; }
  };
  using Emit = std::function<void(const CallbackContext&)>;

  std::string name;
  InputActionType type = InputActionType::Button;
  std::vector<InputBinding> bindings;

  InputActionPhase phase() const { return phase_; }
  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  // Whether a bound control holds the action down (false while disabled).
  bool IsPressed() const { return pressed_; }

  // Driven by the action map.
  void Enable();
  void Disable(const Emit& emit);  // an action in progress reports cancelled
  void OnControl(InputControl control, bool down, const Emit& emit);

  static void Reflect(ClassBuilder<InputAction>& b);

 private:
  void Report(InputActionPhase phase, float value, const Emit& emit);
  std::vector<InputControl> controls_;  // parsed bindings, filled by Enable()
  std::vector<bool> held_;
  bool pressed_ = false;
  InputActionPhase phase_ = InputActionPhase::Disabled;
};

using CallbackContext = InputAction::CallbackContext;

}  // namespace engine
