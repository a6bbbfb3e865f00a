#pragma once

class SaveDataPlayer;
class UI_HUD;

// What the item kinds act on, found afresh at every call: the play screen whose hook chains they
// join, and the player record whose clock, cats and text they read.
class ItemHooks {
 public:
  // The play screen; throws when the window manager has none of its class.
  static UI_HUD& Hud();
  // The game controller's player record; throws before the game has started.
  static SaveDataPlayer& Player();
};
