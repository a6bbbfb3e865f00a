#include "UI/Common/Script/UI_SlideInputButton.h"

#include "Engine/Input/InputState.h"
#include "Engine/UI/PointerEventData.h"

void UI_SlideInputButton::OnPointerEnter(engine::PointerEventData& eventData) {
  engine::Button::OnPointerEnter(eventData);
  if (eventData.button == engine::PointerEventData::InputButton::Left && eventData.eligibleForClick) {
    OnPointerDown(eventData);
    _pressedBySlide = true;
  }
}

void UI_SlideInputButton::OnPointerExit(engine::PointerEventData& eventData) {
  engine::Button::OnPointerExit(eventData);
  if (isPointerDown()) OnPointerUp(eventData);
}

void UI_SlideInputButton::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Button::OnPointerUp(eventData);
  _pressedBySlide = false;
}

void UI_SlideInputButton::Update() {
  engine::Button::Update();
  if (!_pressedBySlide || engine::InputState::GetMouseButton(engine::MouseButton::Left)) return;
  engine::PointerEventData release;
  release.button = engine::PointerEventData::InputButton::Left;
  release.eligibleForClick = false;
  OnPointerUp(release);
}

void UI_SlideInputButton::Reflect(engine::ClassBuilder<UI_SlideInputButton>& b) {
  b.Base<engine::Button>();
}

ENGINE_REGISTER(UI_SlideInputButton)
