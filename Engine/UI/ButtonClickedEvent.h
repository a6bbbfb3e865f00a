#pragma once
#include <string>
#include <vector>

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/PersistentCall.h"
#include "Engine/UI/UIEvent.h"

namespace engine {

// A button's onClick: listeners added in code (UIEvent) plus the calls bound in the template.
// RemoveAllListeners removes only the code-added ones. Invoke runs the bound calls, then the
// code-added listeners, each set as it stood when the click began. In content it reads as the
// list of bound calls: "onClick": [{"target": ".#UI_Popup", "method": "OnBtn_Close"}].
class ButtonClickedEvent : public UIEvent<> {
 public:
  std::vector<PersistentCall> persistentCalls;

  void Invoke();
  // One message per bound call that cannot run.
  std::vector<std::string> Problems() const;

  // Copying (instantiation) copies the bound calls; code-added listeners stay with the original.
  ButtonClickedEvent() = default;
  ButtonClickedEvent(const ButtonClickedEvent& other) : persistentCalls(other.persistentCalls) {}
  ButtonClickedEvent& operator=(const ButtonClickedEvent& other) {
    persistentCalls = other.persistentCalls;
    return *this;
  }

  // The list view content loading and instantiation use.
  size_t size() const { return persistentCalls.size(); }
  PersistentCall& operator[](size_t i) { return persistentCalls[i]; }
  PersistentCall& emplace_back() { return persistentCalls.emplace_back(); }
  void clear() { persistentCalls.clear(); }
};

}  // namespace engine

// Reflected as a list of its bound calls.
template <>
struct engine::detail::IsVector<engine::ButtonClickedEvent> : std::true_type {
  using Element = engine::PersistentCall;
};
