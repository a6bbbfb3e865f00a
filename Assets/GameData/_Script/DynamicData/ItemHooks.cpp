/*
 * Finds the play screen's hook chains through the window manager.
 */
#include "GameData/_Script/DynamicData/ItemHooks.h"

#include <stdexcept>

#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"

TypingHooks& ItemHooks::Hud() {
  // dynamic_cast gives null for a null window and for one of another type, so both reach the
  // throw.
  auto* hud = dynamic_cast<TypingHooks*>(
      Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow("UI_HUD"));
  if (!hud) throw std::runtime_error("the window 'UI_HUD' is not the play screen");
  return *hud;
}
