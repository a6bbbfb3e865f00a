#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Input/PlayerInput.h"
#include "Runtime/Common/ActionRef.h"

namespace Quilmar {

// The input dispatcher on the core object, beside the input component. Every action callback
// goes to the global chain, then to the chain bound to the action's name; a handler that sets
// the block flag stops the rest. Also switches the action map by mode.
class InputManager : public engine::Component {
 public:
  using CallbackContext = engine::InputAction::CallbackContext;

  // A handler: one operation bound to one object (equal when both match), taking the callback
  // context and the dispatch's one block flag. A default-made handle is an empty entry.
  class InputHandle {
   public:
    InputHandle() = default;
    template <class T>
    InputHandle(T* target, void (T::*method)(CallbackContext, bool&))
        : target_(target), type_(typeid(T)), call_([target, method](CallbackContext c, bool& b) { (target->*method)(c, b); }) {
      std::memcpy(method_.data(), &method, sizeof(method));
    }
    InputHandle(void (*function)(CallbackContext, bool&)) : type_(typeid(void)), call_(function) {
      std::memcpy(method_.data(), &function, sizeof(function));
    }
    bool operator==(const InputHandle& o) const {
      return target_ == o.target_ && type_ == o.type_ && method_ == o.method_;
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    void operator()(CallbackContext context, bool& block) const { call_(context, block); }

   private:
    const void* target_ = nullptr;
    std::type_index type_ = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::function<void(CallbackContext, bool&)> call_;
  };

  // Also the names of the action maps.
  enum class InputMode { GamePlay = 0, UI = 1, Texting = 2 };

  ActionRef<InputMode> EVENT_MODE_SWITCH;
  std::vector<InputHandle> onTrigger;
  std::unordered_map<std::string, std::vector<InputHandle>> dicBind;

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
  // Walks one chain; true when a handler set the block flag.
  bool Walk(const std::vector<InputHandle>& chain, const CallbackContext& context, bool& block);

  engine::Handle<engine::PlayerInput> _input;
  std::unordered_map<std::string, std::string> _dicKeyString;
  int _subscription = 0;
  uint64_t _version = 0;  // any change of a chain; a walk of a changed chain fails
};

}  // namespace Quilmar
