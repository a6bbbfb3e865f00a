#include "Script/ThimbleworthProjectController.h"

#include <cerrno>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Application.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/GameManager.h"
#include "Script/GameWindows.h"
#include "Script/QuestionPopup.h"
#include "Script/SaveFailureNotice.h"

namespace {

// The record in the file, or null after stopping the run: a save the disk will not give back,
// or an unreadable one of which no copy could be kept, must not be replaced by a new game, so
// nothing may be written from here on.
template <class T>
std::shared_ptr<T> LoadOrStop(const std::string& name) {
  auto result = Quilmar::SaveDataHelper::LoadWithOutcome<T>(name);
  if (result.outcome == Quilmar::SaveLoadOutcome::ReadFailed)
    engine::Application::Fail("存档无法读取，游戏已停止，存档未被改动: " + result.failure);
  else if (result.outcome == Quilmar::SaveLoadOutcome::CopyFailed)
    engine::Application::Fail("存档无法读取，也无法保留它的副本，游戏已停止，存档未被改动: " + result.failure);
  return std::move(result.record);
}

// Why a save failed, as the player reads it.
std::string InWords(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    switch (error.value()) {
      case ENOSPC:
      case EDQUOT:
      case EFBIG:
        return "磁盘空间不足";
      case EACCES:
      case EPERM:
        return "没有写入存档文件夹的权限";
      case EROFS:
        return "存档文件夹只能读取，不能写入";
      default:
        break;
    }
  }
  return "存档文件无法写入";
}

}  // namespace

ThimbleworthProjectController& ThimbleworthProjectController::Running() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) throw std::runtime_error("the game has not started: there is no game controller");
  return *controller;
}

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
  engine::Application::SetQuitHandler([self](bool mayAsk) {
    auto controller = std::static_pointer_cast<ThimbleworthProjectController>(self.lock());
    return !controller || controller->SaveAndQuit(mayAsk);
  });
  StartUp();
}

void ThimbleworthProjectController::StartUp() {
  GameWindows::Get("UI_Mainmenu").Show();
}

bool ThimbleworthProjectController::Write(const std::function<void()>& save, bool notice) {
  try {
    save();
    _saveFailing = false;
    return true;
  } catch (const std::system_error& e) {
    _lastSaveError = e.code();
    _lastSaveFailure = e.what();
  } catch (const std::exception& e) {
    _lastSaveError = std::make_error_code(std::errc::io_error);
    _lastSaveFailure = e.what();
  }
  engine::Log::Error("存档未能保存，进度仍保留在游戏中: " + _lastSaveFailure);
  if (!_saveFailing && notice) {
    engine::World::Guarded("telling the player that the game could not be saved", [&] {
      SaveFailureNotice::Tell("无法保存进度：" + InWords(_lastSaveError) +
                              "。\n进度仍保留在游戏中，稍后会再次尝试保存。");
    });
  }
  _saveFailing = true;
  return false;
}

bool ThimbleworthProjectController::WritePlayer(bool notice) {
  return Write([this] { Quilmar::SaveDataHelper::Save(*savePlayer, "player"); }, notice);
}

bool ThimbleworthProjectController::WriteSetting(bool notice) {
  return Write([this] { Quilmar::SaveDataHelper::Save(*saveSetting, "setting"); }, notice);
}

bool ThimbleworthProjectController::SaveGame() {
  return WritePlayer(true);
}

bool ThimbleworthProjectController::SaveSetting() {
  return WriteSetting(true);
}

bool ThimbleworthProjectController::Save() {
  return SaveBoth(true);
}

bool ThimbleworthProjectController::SaveBoth(bool notice) {
  const bool player = WritePlayer(notice);
  const bool setting = WriteSetting(notice);
  return player && setting;
}

bool ThimbleworthProjectController::SaveAndQuit(bool mayAsk) {
  // The question itself tells the player; nobody is left to read a notice otherwise.
  if (SaveBoth(false)) {
    engine::Application::Quit();
    return true;
  }
  if (!mayAsk) {
    engine::Application::QuitWithError("quit with the last save failed: " + _lastSaveFailure);
    return true;
  }
  AskAfterFailedQuit();
  return false;
}

void ThimbleworthProjectController::AskAfterFailedQuit() {
  Quilmar::UIWindow& window = GameWindows::Get("UI_Popup");
  auto* popup = dynamic_cast<QuestionPopup*>(&window);
  if (!popup) throw std::runtime_error("the window 'UI_Popup' is not a popup");
  popup->SetContent("保存失败",
                    "无法保存进度：" + InWords(_lastSaveError) + "。\n现在退出，上次保存之后的进度会丢失。");
  std::weak_ptr<GameController> self = weak_from_this();
  // The answers belong to the popup; the controller is reached through `self` alone.
  popup->SetButton("重试",
                   {&window,
                    [self] {
                      if (auto controller = std::static_pointer_cast<ThimbleworthProjectController>(self.lock()))
                        controller->SaveAndQuit(true);
                    }},
                   "仍然退出",
                   {&window, [self] {
                      auto controller = std::static_pointer_cast<ThimbleworthProjectController>(self.lock());
                      engine::Application::QuitWithError("quit by the player with the last save failed: " +
                                                         (controller ? controller->_lastSaveFailure : std::string()));
                    }});
  window.Show();
}

void ThimbleworthProjectController::ResetPlayerSave() {
  savePlayer->InitAsNew();
}
