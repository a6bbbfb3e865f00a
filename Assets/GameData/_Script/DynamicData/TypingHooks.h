#pragma once
#include "Runtime/Common/ActionRef.h"

// The play screen's two hook chains, which the item kinds join: the play screen derives from
// this, so the items reach the chains through the window "UI_HUD" without knowing the screen.
// An item joins holding the chain's token, so that no chain keeps an item that has gone.
class TypingHooks {
 public:
  using SpeedChain = Quilmar::ActionRef<float>;
  using CharChain = Quilmar::ActionRef<char16_t>;

  virtual ~TypingHooks() = default;

  // Handlers that may change a cat's speed in place (raised inside every GetCPS).
  SpeedChain EVENT_HANDEL_CHAR_PER_SECOD;
  // Handlers that may change a typed character before it is matched.
  CharChain BEFORE_HANDLE_CHAR;
};
