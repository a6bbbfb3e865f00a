#pragma once
#include "Engine/UI/Button.h"

// A button that a held pointer can slide onto: entering with the primary button held (a press
// still eligible for a click) presses it, and leaving releases its pressed look. Press and
// release handling stay the toolkit's.
class UI_SlideInputButton : public engine::Button {
 public:
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void Reflect(engine::ClassBuilder<UI_SlideInputButton>& b);
};
