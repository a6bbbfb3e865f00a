#pragma once

class TypingHooks;

// The hook chains the item kinds join, found afresh at every call: the window "UI_HUD" of the
// core object's window manager. The player record they read is GameRecords::Player().
class ItemHooks {
 public:
  // The play screen's chains; throws when the window manager's "UI_HUD" has none.
  static TypingHooks& Hud();
};
