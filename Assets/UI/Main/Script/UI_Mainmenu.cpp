#include "UI/Main/Script/UI_Mainmenu.h"

#include "Engine/Platform/Application.h"
#include "Runtime/Core/CoreController.h"
#include "Script/GameWindows.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Setting/Script/UI_Setting.h"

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
  GameWindows::Get<UI_HUD>("UI_HUD").Show();
}

void UI_Mainmenu::OnBtn_Setting() {
  GameWindows::Get<UI_Setting>("UI_Setting").Show();
}

void UI_Mainmenu::OnBtn_Staff() {
  GameWindows::Get("UI_Staff").Show();  // a plain window
}

void UI_Mainmenu::OnBtn_Exit() {
  // The player is at the button: a save that fails asks whether to try again or quit anyway.
  ThimbleworthProjectController::Running().SaveAndQuit(engine::Application::attended());
}

void UI_Mainmenu::Reflect(engine::ClassBuilder<UI_Mainmenu>& b) {
  b.Base<Quilmar::UIWindow>()
      .Method("OnBtn_StartGame", &UI_Mainmenu::OnBtn_StartGame)
      .Method("OnBtn_Setting", &UI_Mainmenu::OnBtn_Setting)
      .Method("OnBtn_Staff", &UI_Mainmenu::OnBtn_Staff)
      .Method("OnBtn_Exit", &UI_Mainmenu::OnBtn_Exit);
}

ENGINE_REGISTER(UI_Mainmenu)
