#include "Script/ThimbleworthProjectController.h"

#include "Engine/Platform/Application.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/CoreController.h"
#include "UI/Main/Script/UI_Mainmenu.h"

namespace {

// The record in the file, or null after stopping the run: a save the disk will not give back
// must not be replaced by a new game, so nothing may be written from here on.
template <class T>
std::shared_ptr<T> LoadOrStop(const std::string& name) {
  auto result = Quilmar::SaveDataHelper::LoadWithOutcome<T>(name);
  if (result.outcome == Quilmar::SaveLoadOutcome::ReadFailed)
    engine::Application::Fail("存档无法读取，游戏已停止，存档未被改动: " + result.failure);
  return std::move(result.record);
}

}  // namespace

void ThimbleworthProjectController::Start() {
  GameController::Start();
  savePlayer = LoadOrStop<SaveDataPlayer>("player");
  if (savePlayer) saveSetting = LoadOrStop<SaveDataSetting>("setting");
  if (!saveSetting) {
    // Nothing may find a controller without its records in the frames before the run ends.
    End();
    return;
  }
  // Closing the window is how a desktop player quits: save as the exit button does.
  std::weak_ptr<GameController> self = weak_from_this();
  engine::Application::SetQuitHandler([self] {
    if (auto controller = std::static_pointer_cast<ThimbleworthProjectController>(self.lock())) controller->Save();
  });
  StartUp();
}

void ThimbleworthProjectController::StartUp() {
  auto* menu =
      Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager->GetWindow<UI_Mainmenu>("UI_Mainmenu");
  if (!menu) throw std::runtime_error("the window 'UI_Mainmenu' is not a UI_Mainmenu");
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
