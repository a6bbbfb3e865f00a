/*
 * Creates the core object on waking, then ticks the listed controllers every frame. Controllers
 * enter and leave the list through their own Start and End, which may also happen during a tick.
 */
#include "Runtime/Core/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"

namespace Quilmar {

void GameManager::RegisterController(std::shared_ptr<GameController> controller) {
  gameControllers.push_back(std::move(controller));
}

void GameManager::UnRegisterController(const GameController* controller) {
  // Matches by address; an unknown controller is ignored.
  auto it = std::find_if(gameControllers.begin(), gameControllers.end(),
                         [controller](const auto& c) { return c.get() == controller; });
  if (it != gameControllers.end()) gameControllers.erase(it);
}

void GameManager::Awake() {
  auto core = engine::Resources::Load<engine::Template>("CoreController");
  if (!core) throw std::runtime_error("the resource \"CoreController\" is missing");
  engine::GameObject::Instantiate(core->root(), transform(), false);
}

void GameManager::Update() {
  // The count is taken once: a controller registered now is ticked from the next frame on.
  const size_t n = gameControllers.size();
  // Walking down lets a controller remove itself: with three entries, dropping index 2 leaves 1
  // and 0 in place. If index 2 removes all three, index 1 is out of range and throws.
  for (size_t i = n; i-- > 0;) {
    if (i >= gameControllers.size())
      throw std::out_of_range("a game controller was removed while the controllers were being ticked");
    std::shared_ptr<GameController> controller = gameControllers[i];  // alive through its own Update
    if (controller->running) controller->Update();
  }
}

void GameManager::Reflect(engine::ClassBuilder<GameManager>& b) {
  b.Base<MonoGlobalSingleton<GameManager>>();
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::GameManager)
