/*
 * Brings up the global game manager, and with it the core object, as soon as this component wakes.
 */
#include "Runtime/Core/GameManagerToucher.h"

#include "Runtime/Core/GameManager.h"

namespace Quilmar {

void GameManagerToucher::Awake() {
  MonoGlobalSingleton<GameManager>::Touch();
}

void GameManagerToucher::Reflect(engine::ClassBuilder<GameManagerToucher>& b) {
  b.Base<engine::Component>();
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::GameManagerToucher)
