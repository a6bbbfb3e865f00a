#pragma once
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"

// A button that a held pointer can slide onto: entering with the primary button held (a press
// still eligible for a click) presses it, and leaving releases its pressed look. Press and
// release handling stay the toolkit's, which sends the release to the button the press began
// on; so one pressed by a slide lets go by itself when the primary button comes up.
class UI_SlideInputButton : public engine::Button {
 public:
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void Reflect(engine::ClassBuilder<UI_SlideInputButton>& b);

 protected:
  void Update() override;
  // A primary-button press or release that no click may follow: what a physical key or the
  // button's own letting go sends.
  static engine::PointerEventData ButtonWithoutClick();

 private:
  bool _pressedBySlide = false;
};
