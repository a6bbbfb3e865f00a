#include "Script/ThimbleworthProjectController.h"

#include "Engine/Platform/Application.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/CoreController.h"

void ThimbleworthProjectController::Start() {
  GameController::Start();
  savePlayer = Quilmar::SaveDataHelper::Load<SaveDataPlayer>("player");
  saveSetting = Quilmar::SaveDataHelper::Load<SaveDataSetting>("setting");
  // Closing the window is how a desktop player quits: save as the exit button does.
  std::weak_ptr<GameController> self = weak_from_this();
  engine::Application::SetQuitHandler([self] {
    if (auto controller = std::static_pointer_cast<ThimbleworthProjectController>(self.lock())) controller->Save();
  });
  StartUp();
}

void ThimbleworthProjectController::StartUp() {
  auto* menu = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow<Quilmar::UIWindow>(
      "UI_Mainmenu");
  if (!menu) throw std::runtime_error("the window 'UI_Mainmenu' is not a window");
  menu->Show();
}

void ThimbleworthProjectController::SaveGame() {
  Quilmar::SaveDataHelper::Save(*savePlayer, "player");
}

void ThimbleworthProjectController::SaveSetting() {
  Quilmar::SaveDataHelper::Save(*saveSetting, "setting");
}

void ThimbleworthProjectController::Save() {
  SaveGame();
  SaveSetting();
}

void ThimbleworthProjectController::ResetPlayerSave() {
  savePlayer->InitAsNew();
}
