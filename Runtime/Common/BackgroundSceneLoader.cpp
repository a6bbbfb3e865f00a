/*
 * Starts a scene load with activation held back until Enter allows it.
 */
#include "Runtime/Common/BackgroundSceneLoader.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

void BackgroundSceneLoader::StartLoad() {
  // The operation is never cleared, so once a load has started, later calls do nothing.
  if (asyncOperation) return;
  asyncOperation = engine::SceneManager::LoadSceneAsync(sceneName);
  if (asyncOperation) asyncOperation->allowSceneActivation = false;
}

void BackgroundSceneLoader::Enter() {
  // Before StartLoad this has no effect and is not remembered: a later StartLoad still holds
  // activation back.
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void BackgroundSceneLoader::Reflect(engine::ClassBuilder<BackgroundSceneLoader>& b) {
  b.Base<engine::Component>()
      .Field("sceneName", &BackgroundSceneLoader::sceneName)
      .Method("StartLoad", &BackgroundSceneLoader::StartLoad)
      .Method("Enter", &BackgroundSceneLoader::Enter);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::BackgroundSceneLoader)
