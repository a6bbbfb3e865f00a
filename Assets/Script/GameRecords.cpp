#include "Script/GameRecords.h"

#include <stdexcept>
#include <typeinfo>

#include "Runtime/Core/GameManager.h"

namespace {
// The first registered controller that holds the records, or nullptr. The items ask for every
// typed character and a cast walk costs, so the class found last is tried first by its exact
// type, which only the class of a controller decides.
GameRecords* Running() {
  static const std::type_info* holder = nullptr;
  for (const auto& c : Quilmar::GameManager::instance()->gameControllers) {
    if (!c) continue;
    if (holder && typeid(*c) == *holder) return static_cast<GameRecords*>(c.get());
    if (auto* records = dynamic_cast<GameRecords*>(c.get())) {
      holder = &typeid(*c);
      return records;
    }
  }
  return nullptr;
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
  if (!records || !records->saveSetting) throw std::runtime_error("the game has not started: there are no settings");
  return *records->saveSetting;
}
