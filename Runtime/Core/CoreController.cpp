/*
 * Names the core object's handles for reflection, so that its template can fill them; apart from
 * this list the class adds no behaviour to its singleton base.
 */
#include "Runtime/Core/CoreController.h"

namespace Quilmar {

void CoreController::Reflect(engine::ClassBuilder<CoreController>& b) {
  b.Base<MonoSingleton<CoreController>>()
      .Field("cameraController", &CoreController::cameraController)
      .Field("globalVolume", &CoreController::globalVolume)
      .Field("globalLight", &CoreController::globalLight)
      .Field("uiManager", &CoreController::uiManager)
      .Field("audioManager", &CoreController::audioManager)
      .Field("inputManager", &CoreController::inputManager);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::CoreController)
