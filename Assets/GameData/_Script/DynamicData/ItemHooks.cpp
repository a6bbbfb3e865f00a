#include "GameData/_Script/DynamicData/ItemHooks.h"

#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/Handle.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/HUD/Script/UI_HUD.h"

UI_HUD& ItemHooks::Hud() {
  UI_HUD* hud = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow<UI_HUD>("UI_HUD");
  if (!hud) throw std::runtime_error("the window 'UI_HUD' is not the play screen");
  return *hud;
}

SaveDataPlayer& ItemHooks::Player() {
  // The corrector asks at every typed character. The game's own controller is nearly always the
  // first one registered, and an identical class record settles that without comparing class
  // names; anything else takes the general lookup, which gives the same answer.
  // One handle check instead of the two of instance(); the manager is only ever replaced after
  // it was destroyed, which empties the handle.
  static engine::Handle<Quilmar::GameManager> known;
  Quilmar::GameManager* found = known.get();
  if (!found) known = found = Quilmar::GameManager::instance();
  const Quilmar::GameManager& manager = *found;
  const auto& controllers = manager.gameControllers;
  ThimbleworthProjectController* controller = nullptr;
  if (!controllers.empty() && controllers.front() &&
      &typeid(*controllers.front()) == &typeid(ThimbleworthProjectController))
    controller = static_cast<ThimbleworthProjectController*>(controllers.front().get());
  else
    controller = manager.GetController<ThimbleworthProjectController>();
  if (!controller || !controller->savePlayer)
    throw std::runtime_error("the game has not started: there is no player record");
  return *controller->savePlayer;
}
