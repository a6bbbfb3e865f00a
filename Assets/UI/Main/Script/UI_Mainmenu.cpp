#include "UI/Main/Script/UI_Mainmenu.h"

#include <stdexcept>

#include "Engine/Platform/Application.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Setting/Script/UI_Setting.h"

namespace {
Quilmar::UIManager& Windows() {
  return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
}

template <class T>
T& Window(const std::string& key) {
  T* window = Windows().GetWindow<T>(key);
  if (!window) throw std::runtime_error("the window '" + key + "' is not of its own class");
  return *window;
}
}  // namespace

void UI_Mainmenu::Show(bool fx) {
  UIWindow::Show(fx);
  // A second show while showing would leave the first music playing for good.
  bgm.Stop();
  bgm = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->Play("闪耀舞台");
}

void UI_Mainmenu::Hide(bool fx) {
  UIWindow::Hide(fx);
  bgm.Stop();
}

void UI_Mainmenu::OnBtn_StartGame() {
  Hide();
  Window<UI_HUD>("UI_HUD").Show();
}

void UI_Mainmenu::OnBtn_Setting() {
  Window<UI_Setting>("UI_Setting").Show();
}

void UI_Mainmenu::OnBtn_Staff() {
  Window<Quilmar::UIWindow>("UI_Staff").Show();  // a plain window
}

void UI_Mainmenu::OnBtn_Exit() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) throw std::runtime_error("the game has not started: there is nothing to save");
  // The player is at the button: a save that fails asks whether to try again or quit anyway.
  controller->SaveAndQuit(engine::Application::attended());
}

void UI_Mainmenu::Reflect(engine::ClassBuilder<UI_Mainmenu>& b) {
  b.Base<Quilmar::UIWindow>()
      .Method("OnBtn_StartGame", &UI_Mainmenu::OnBtn_StartGame)
      .Method("OnBtn_Setting", &UI_Mainmenu::OnBtn_Setting)
      .Method("OnBtn_Staff", &UI_Mainmenu::OnBtn_Staff)
      .Method("OnBtn_Exit", &UI_Mainmenu::OnBtn_Exit);
}

ENGINE_REGISTER(UI_Mainmenu)
