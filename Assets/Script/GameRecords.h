#pragma once
#include <memory>

#include "Runtime/Core/GameController.h"
#include "Script/SaveDataPlayer.h"
#include "Script/SaveDataSetting.h"

// The running game's two save records, held by the game's controller, which derives from this:
// the model and the screens find them here through the game manager, without the controller.
// Found afresh at every call, so a record replaced in between is the one answered.
class GameRecords : public Quilmar::GameController {
 public:
  std::shared_ptr<SaveDataPlayer> savePlayer;    // from the controller's Start on
  std::shared_ptr<SaveDataSetting> saveSetting;  // from the controller's Start on

  // The running game's player record; throws before the game has started.
  static SaveDataPlayer& Player();
  // The running game's player record, or nullptr before the game has started.
  static SaveDataPlayer* FindPlayer();
  // The running game's settings record; throws before the game has started.
  static SaveDataSetting& Setting();
};
