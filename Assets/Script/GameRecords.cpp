/*
 * Looks the controller up through the game manager on each call and reads the record off it, with
 * FindPlayer answering nullptr for a missing record where Player and Setting throw.
 */
#include "Script/GameRecords.h"

#include <stdexcept>

#include "Runtime/Core/GameManager.h"

namespace {
// The first registered controller that holds the records, or nullptr.
GameRecords* Running() {
  return Quilmar::GameManager::instance()->GetController<GameRecords>();
}
}  // namespace

SaveDataPlayer& GameRecords::Player() {
  SaveDataPlayer* player = FindPlayer();
  if (!player) throw std::runtime_error("the game has not started: there is no player record");
  return *player;
}

SaveDataPlayer* GameRecords::FindPlayer() {
  GameRecords* records = Running();
  return records ? records->savePlayer.get() : nullptr;
}

SaveDataSetting& GameRecords::Setting() {
  GameRecords* records = Running();
  // A registered controller may not have filled its pointer yet, so both are tested.
  if (!records || !records->saveSetting) throw std::runtime_error("the game has not started: there are no settings");
  return *records->saveSetting;
}
