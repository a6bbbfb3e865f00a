#pragma once
#include "Engine/Core/Handle.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Common/MonoSingleton.h"
#include "Runtime/Core/CamController.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/UI/UIManager.h"

namespace Quilmar {

// The core object: holds the framework's managers for the whole run. Everything reaches them
// as MonoSingleton<CoreController>::instance()->uiManager and so on; nothing keeps a manager
// of its own. All fields are set in the "CoreController" template.
class CoreController : public MonoSingleton<CoreController> {
 public:
  // Camera
  engine::Handle<CamController> cameraController;
  engine::Handle<engine::Component> globalVolume;  // no code reads it
  engine::Handle<engine::Component> globalLight;   // no code reads it
  // UI
  engine::Handle<UIManager> uiManager;
  // Audio
  engine::Handle<AudioManager> audioManager;
  // Input
  engine::Handle<InputManager> inputManager;

  static void Reflect(engine::ClassBuilder<CoreController>& b);
};

}  // namespace Quilmar
