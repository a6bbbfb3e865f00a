#include "UI/Setting/Script/UI_Setting.h"

#include <cmath>
#include <stdexcept>

#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"

namespace {
ThimbleworthProjectController& Controller() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) throw std::runtime_error("the game has not started: there are no settings");
  return *controller;
}

Quilmar::UIManager& Windows() {
  return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
}

// A gain of 0 gives minus infinity: the group falls silent, and the slider shows 0 again.
float GainToDecibels(float gain) {
  return 20.0f * std::log10(gain);
}
float DecibelsToGain(float decibels) {
  return std::pow(10.0f, decibels / 20.0f);
}
}  // namespace

void UI_Setting::Awake() {
  sliderMusicVolume->onValueChanged.AddListener(this, [this](float) { OnValueChanged(); });
  sliderSFXVolume->onValueChanged.AddListener(this, [this](float) { OnValueChanged(); });
  toggleVibrate->onValueChanged.AddListener(this, [this](bool) { OnValueChanged(); });
}

void UI_Setting::Show(bool fx) {
  UIWindow::Show(fx);
  const SaveDataSetting& setting = *Controller().saveSetting;
  sliderMusicVolume->SetValueWithoutNotify(DecibelsToGain(setting.volumeOfMusic));
  sliderSFXVolume->SetValueWithoutNotify(DecibelsToGain(setting.volumeOfSfx));
  toggleVibrate->SetIsOnWithoutNotify(setting.vibrate);
  UI_Mainmenu* menu = Windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
  btnReset->gameObject()->SetActive(menu && menu->showing());
}

void UI_Setting::Hide(bool fx) {
  UIWindow::Hide(fx);
  Controller().SaveSetting();
}

void UI_Setting::OnValueChanged() {
  SaveDataSetting& setting = *Controller().saveSetting;
  setting.volumeOfMusic = GainToDecibels(sliderMusicVolume->value());
  setting.volumeOfSfx = GainToDecibels(sliderSFXVolume->value());
  setting.vibrate = toggleVibrate->isOn();
  setting.Loaded();
}

void UI_Setting::OnBtn_ResetSave() {
  UI_Popup* popup = Windows().GetWindow<UI_Popup>("UI_Popup");
  if (!popup) throw std::runtime_error("the window 'UI_Popup' is not a popup");
  popup->SetContent("重置存档", "是否要重置存档？所有数据将会被删除！并且无法恢复！");
  popup->SetButton(
      "确认",
      [] {
        Controller().ResetPlayerSave();
        // Letters the old cats typed while the play screen closed belong to the old game.
        if (UI_HUD* hud = Windows().FindWindow<UI_HUD>("UI_HUD")) hud->ForgetLastGame();
      },
      "取消", nullptr);
  popup->Show();
}

void UI_Setting::Reflect(engine::ClassBuilder<UI_Setting>& b) {
  b.Base<Quilmar::UIWindow>()
      .Field("sliderMusicVolume", &UI_Setting::sliderMusicVolume)
      .Field("sliderSFXVolume", &UI_Setting::sliderSFXVolume)
      .Field("toggleVibrate", &UI_Setting::toggleVibrate)
      .Field("btnReset", &UI_Setting::btnReset)
      .Method("OnValueChanged", &UI_Setting::OnValueChanged)
      .Method("OnBtn_ResetSave", &UI_Setting::OnBtn_ResetSave);
}

ENGINE_REGISTER(UI_Setting)
