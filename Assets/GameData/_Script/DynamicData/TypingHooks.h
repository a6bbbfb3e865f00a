#pragma once
#include "Runtime/Common/ActionRef.h"

// The play screen's two hook chains, which the item kinds join: the play screen derives from
// this, so the items reach the chains through the window "UI_HUD" without knowing the screen.
class TypingHooks {
 public:
  virtual ~TypingHooks() = default;

  // Handlers that may change a cat's speed in place (raised inside every GetCPS).
  Quilmar::ActionRef<float> EVENT_HANDEL_CHAR_PER_SECOD;
  // Handlers that may change a typed character before it is matched.
  Quilmar::ActionRef<char16_t> BEFORE_HANDLE_CHAR;
};
