#include "UI/Setting/Script/UI_Setting.h"

#include <cmath>
#include <stdexcept>

#include "Script/GameWindows.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/UI_Popup.h"
#include "UI/HUD/Script/UI_HUD.h"

namespace {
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
  const SaveDataSetting& setting = GameRecords::Setting();
  sliderMusicVolume->SetValueWithoutNotify(DecibelsToGain(setting.volumeOfMusic));
  sliderSFXVolume->SetValueWithoutNotify(DecibelsToGain(setting.volumeOfSfx));
  toggleVibrate->SetIsOnWithoutNotify(setting.vibrate);
  // Resetting is offered from the main menu only; the menu is asked as a plain window, since it
  // opens this one.
  btnReset->gameObject()->SetActive(GameWindows::Get("UI_Mainmenu").showing());
}

void UI_Setting::Hide(bool fx) {
  UIWindow::Hide(fx);
  ThimbleworthProjectController::Running().SaveSetting();
}

void UI_Setting::OnValueChanged() {
  SaveDataSetting& setting = GameRecords::Setting();
  setting.volumeOfMusic = GainToDecibels(sliderMusicVolume->value());
  setting.volumeOfSfx = GainToDecibels(sliderSFXVolume->value());
  setting.vibrate = toggleVibrate->isOn();
  setting.Loaded();
}

void UI_Setting::OnBtn_ResetSave() {
  UI_Popup& popup = GameWindows::Get<UI_Popup>("UI_Popup");
  popup.SetContent("重置存档", "是否要重置存档？所有数据将会被删除！并且无法恢复！");
  popup.SetButton("确认",
                  {this,
                   [] {
                     ThimbleworthProjectController::Running().ResetPlayerSave();
                     // Letters the old cats typed while the play screen closed belong to the old game.
                     if (UI_HUD* hud = GameWindows::Find<UI_HUD>("UI_HUD")) hud->ForgetLastGame();
                   }},
                  "取消", nullptr);
  popup.Show();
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
