#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputAction.h"

namespace engine {

// A named set of actions; one map of a player's asset is current (enabled) at a time.
class InputActionMap {
 public:
  std::string name;
  std::vector<InputAction> actions;

  // The action of that exact name, or nullptr.
  InputAction* FindAction(std::string_view actionName);
  const InputAction* FindAction(std::string_view actionName) const;

  bool enabled() const { return enabled_; }
  void Enable();
  void Disable(const InputAction::Emit& emit);
  // Hands one control change to every action, in order. Stops when a callback disabled the map.
  void OnControl(InputControl control, bool down, const InputAction::Emit& emit);

  static void Reflect(ClassBuilder<InputActionMap>& b);

 private:
  bool enabled_ = false;
};

}  // namespace engine
