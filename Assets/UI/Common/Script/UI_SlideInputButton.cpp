/*
 * Turns an enter with the left button held into a press, and uses _pressedBySlide to let Update
 * end that press once the mouse button is up.
 */
#include "UI/Common/Script/UI_SlideInputButton.h"

#include "Engine/Input/InputState.h"

void UI_SlideInputButton::OnPointerEnter(engine::PointerEventData& eventData) {
  engine::Button::OnPointerEnter(eventData);
  if (eventData.button == engine::PointerEventData::InputButton::Left && eventData.eligibleForClick) {
    OnPointerDown(eventData);
    // Marks the press as one begun by a slide; Update returns early for a press that lacks this
    // mark.
    _pressedBySlide = true;
  }
}

void UI_SlideInputButton::OnPointerExit(engine::PointerEventData& eventData) {
  engine::Button::OnPointerExit(eventData);
  if (isPointerDown()) OnPointerUp(eventData);
}

void UI_SlideInputButton::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Button::OnPointerUp(eventData);
  // Leaving the button and the release sent by Update both end here, so one slide gets no second
  // release from Update.
  _pressedBySlide = false;
}

void UI_SlideInputButton::Update() {
  engine::Button::Update();
  if (!_pressedBySlide || engine::InputState::GetMouseButton(engine::MouseButton::Left)) return;
  engine::PointerEventData release = ButtonWithoutClick();
  OnPointerUp(release);
}

engine::PointerEventData UI_SlideInputButton::ButtonWithoutClick() {
  engine::PointerEventData data;
  data.button = engine::PointerEventData::InputButton::Left;
  data.eligibleForClick = false;
  return data;
}

void UI_SlideInputButton::Reflect(engine::ClassBuilder<UI_SlideInputButton>& b) {
  b.Base<engine::Button>();
}

ENGINE_REGISTER(UI_SlideInputButton)
