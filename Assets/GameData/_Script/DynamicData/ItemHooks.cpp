#include "GameData/_Script/DynamicData/ItemHooks.h"

#include <stdexcept>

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
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller || !controller->savePlayer)
    throw std::runtime_error("the game has not started: there is no player record");
  return *controller->savePlayer;
}
