#pragma once
#include "Engine/Core/Handle.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Runtime/UI/UIWindow.h"

// The volumes and the vibration switch. The sliders are linear gains; the record keeps decibels.
// Every change reaches the mixer and the switch at once, the disk only when the window hides.
// The reset button shows only over the main menu.
class UI_Setting : public Quilmar::UIWindow {
 public:
  engine::Handle<engine::Slider> sliderMusicVolume;
  engine::Handle<engine::Slider> sliderSFXVolume;
  engine::Handle<engine::Toggle> toggleVibrate;
  engine::Handle<engine::Button> btnReset;

  using UIWindow::Hide;
  using UIWindow::Show;
  // After the base show, on every call: the widgets from the settings record, without
  // notifying, and the reset button while the main menu shows.
  void Show(bool fx) override;
  // After the base hide, on every call: writes "setting".
  void Hide(bool fx) override;

  // The record from the widgets, then applied.
  void OnValueChanged();
  // Asks in the popup before the player record becomes a new game.
  void OnBtn_ResetSave();

  static void Reflect(engine::ClassBuilder<UI_Setting>& b);

 protected:
  void Awake() override;
};
