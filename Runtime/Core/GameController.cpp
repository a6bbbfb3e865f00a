#include "Runtime/Core/GameController.h"

#include "Runtime/Core/GameManager.h"

namespace Quilmar {

void GameController::Start() {
  running = true;
  GameManager::instance()->RegisterController(shared_from_this());
}

void GameController::End() {
  running = false;
  GameManager::instance()->UnRegisterController(this);
}

}  // namespace Quilmar
