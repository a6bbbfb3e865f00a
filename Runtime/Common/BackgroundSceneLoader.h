#pragma once
#include <memory>
#include <string>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/GameObject.h"

namespace Quilmar {

// Loads one scene in the background with its activation held back; Enter lets it replace the
// open scenes. Both are meant for events bound in the editor (a button, an animation event).
class BackgroundSceneLoader : public engine::Component {
 public:
  std::string sceneName;

  // Starts the load once.
  void StartLoad();
  // Lets a started load switch over as soon as it has loaded.
  void Enter();
  bool started() const { return asyncOperation != nullptr; }

  static void Reflect(engine::ClassBuilder<BackgroundSceneLoader>& b);

 private:
  std::shared_ptr<engine::AsyncOperation> asyncOperation;
};

}  // namespace Quilmar
