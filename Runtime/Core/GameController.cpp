#include "Runtime/Core/GameController.h"

#include <stdexcept>

#include "Runtime/Core/GameManager.h"

namespace Quilmar {

void GameController::Start() {
  // The manager's list becomes an owner; it can only share an owner that exists.
  std::shared_ptr<GameController> self = weak_from_this().lock();
  if (!self)
    throw std::logic_error(
        "a game controller can start only when a std::shared_ptr owns it (make it with std::make_shared)");
  running = true;
  GameManager::instance()->RegisterController(std::move(self));
}

void GameController::End() {
  running = false;
  GameManager::instance()->UnRegisterController(this);
}

}  // namespace Quilmar
