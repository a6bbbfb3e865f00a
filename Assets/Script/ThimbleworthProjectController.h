#pragma once
#include <memory>

#include "Runtime/Core/GameController.h"
#include "Script/SaveDataPlayer.h"
#include "Script/SaveDataSetting.h"

// The game's one controller: starts a game and owns its two save records for the whole run.
// Everything else reaches it as GameManager::instance()->GetController<ThimbleworthProjectController>().
// The game manager's list is its only owner.
class ThimbleworthProjectController : public Quilmar::GameController {
 public:
  std::shared_ptr<SaveDataPlayer> savePlayer;    // from Start on
  std::shared_ptr<SaveDataSetting> saveSetting;  // from Start on

  // Registers, loads "player" and then "setting" (the settings apply at once), answers quit
  // requests from outside the game, and shows the main menu. A save that cannot be read from
  // the disk stops the run there (Application::Fail), before anything is written, and the
  // controller unregisters again.
  void Start() override;
  // Shows the main menu with its animation.
  void StartUp();
  // Write the records to "player" and "setting"; a failure reaches the caller.
  void SaveGame();
  void SaveSetting();
  // SaveGame, then SaveSetting.
  void Save();
  // The player record becomes a new game in memory: the same object, nothing written.
  void ResetPlayerSave();
};
