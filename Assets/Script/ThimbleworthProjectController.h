#pragma once
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "Script/GameRecords.h"

// The game's one controller: starts a game and owns its two save records for the whole run.
// The screens reach it through Running(), its records through GameRecords (the model has no
// other way to them). The game manager's list is its only owner.
//
// A save that fails (a full disk, a folder that cannot be written) breaks no flow: the failure
// is logged, the record stays in memory and the next save point tries again. The player is told
// over whatever screen is up, once per streak of failed saves (the streak ends with a save that
// goes through). A quit whose save failed asks the player, when the quit came from the player
// and someone is there to answer, whether to try again or quit anyway; otherwise the run ends
// in error.
class ThimbleworthProjectController : public GameRecords {
 public:
  // The game manager's controller; throws before the game has started.
  static ThimbleworthProjectController& Running();

  // Registers, loads "player" and then "setting" (the settings apply at once), answers quit
  // requests from outside the game, and shows the main menu. A save that cannot be read from
  // the disk, or an unreadable one whose copy cannot be kept, stops the run there
  // (Application::Fail), before anything is written, and the controller unregisters again.
  void Start() override;
  // Shows the main menu with its animation.
  void StartUp();
  // Write the records to "player" and "setting"; false when the save failed (see above).
  bool SaveGame();
  bool SaveSetting();
  // SaveGame, then SaveSetting (tried whatever the first did); true when both were written.
  bool Save();
  // Saves both, then quits: the main menu's exit button, the window's close, a quit signal and
  // the end of a run. When a save failed: with `mayAsk` the player is asked (try again, or quit
  // anyway, which ends the run in error) and the game goes on meanwhile; without, the run ends
  // in error at once. True when the game quits now.
  bool SaveAndQuit(bool mayAsk);
  // The player record becomes a new game in memory: the same object, nothing written.
  void ResetPlayerSave();

 private:
  // Runs `save`; a failure is logged, never thrown, and told by the notice when `notice`.
  bool Write(const std::function<void()>& save, bool notice);
  bool WritePlayer(bool notice);
  bool WriteSetting(bool notice);
  bool SaveBoth(bool notice);
  void AskAfterFailedQuit();

  bool _saveFailing = false;       // the last save failed: the player has been told
  std::error_code _lastSaveError;  // why, for the words shown
  std::string _lastSaveFailure;    // and for the log
};
