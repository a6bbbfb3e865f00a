#pragma once
#include <string>
#include <unordered_map>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/OwnedCall.h"
#include "Engine/Core/Signal.h"
#include "Engine/Input/PlayerInput.h"
#include "Runtime/Common/ActionRef.h"

namespace Quilmar {

// The input dispatcher on the core object, beside the input component. Every action callback
// goes to the global chain, then to the chain bound to the action's name; a handler that sets
// the block flag stops the rest. A dispatch runs the handlers that were bound when it began:
// binding and unbinding from a handler take effect at the next dispatch. Also switches the
// action map by mode. Nothing is dispatched while the world is being torn down.
class InputManager : public engine::Component {
 public:
  using CallbackContext = engine::InputAction::CallbackContext;

  // A handler: one operation bound to one object (equal when both match), taking the callback
  // context and the dispatch's one block flag; a default-made handle is an empty entry. It
  // holds its object's id, so a handler whose object has been destroyed is skipped and dropped
  // from its chain, never called. Bind a component's method ({this, &Window::OnCancel}) or a
  // free function.
  using InputHandle = engine::OwnedCall<CallbackContext, bool&>;
  // A chain of handlers, in the order they run.
  using Chain = engine::Signal<CallbackContext, bool&>;

  // Also the names of the action maps.
  enum class InputMode { GamePlay = 0, UI = 1, Texting = 2 };

  ActionRef<InputMode> EVENT_MODE_SWITCH;
  Chain onTrigger;
  std::unordered_map<std::string, Chain> dicBind;

  // A binding lasts until it is unbound or its owner is destroyed; a handle made anew from the
  // same owner and method unbinds it.
  void Bind(const std::string& name, const InputHandle& handle, bool toFirst);
  void BindAll(const InputHandle& handle, bool toFirst);
  void Unbind(const std::string& name, const InputHandle& handle);
  void UnBindAll(const InputHandle& handle);
  void SwitchMode(InputMode mode);
  InputMode CurMode() const;
  std::string GetKeyString(const std::string& inputKey);
  bool IsKeyPress(const std::string& inputKey);

  static const char* ModeName(InputMode mode);
  static void Reflect(engine::ClassBuilder<InputManager>& b);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnActionTriggered(const CallbackContext& context);
  engine::Handle<engine::PlayerInput> _input;
  std::unordered_map<std::string, std::string> _dicKeyString;
  engine::PlayerInput::ActionEvent::Token _subscription;
};

}  // namespace Quilmar
