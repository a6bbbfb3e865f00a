#pragma once
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Script/SaveFailureNotice.h"

// The banner that tells the player the game could not be saved. It draws on a canvas of its own
// above every window and the floating texts (its template's canvas), stays `showTime` seconds,
// fades out over `fadeTime` and hides; it never takes a pointer, so play goes on beneath it.
// Made on its first Tell under the window manager's root canvas and kept for the run.
class UI_SaveNotice : public engine::Component, public SaveFailureNotice {
 public:
  engine::Handle<engine::TextLabel> text;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  float showTime = 8.0f;
  float fadeTime = 0.5f;

  // The banner of this world while it shows, else null; SaveFailureNotice::Tell shows it.
  static UI_SaveNotice* Showing();

  static void Reflect(engine::ClassBuilder<UI_SaveNotice>& b);

 protected:
  void Update() override;
  void Show(const std::string& message) override;

 private:
  float _left = 0.0f;  // seconds until it is gone
};
