#include "UI/Common/Script/UI_SlideInputButton.h"

#include "Engine/UI/PointerEventData.h"

void UI_SlideInputButton::OnPointerEnter(engine::PointerEventData& eventData) {
  engine::Button::OnPointerEnter(eventData);
  if (eventData.button == engine::PointerEventData::InputButton::Left && eventData.eligibleForClick)
    OnPointerDown(eventData);
}

void UI_SlideInputButton::OnPointerExit(engine::PointerEventData& eventData) {
  engine::Button::OnPointerExit(eventData);
  if (isPointerDown()) OnPointerUp(eventData);
}

void UI_SlideInputButton::Reflect(engine::ClassBuilder<UI_SlideInputButton>& b) {
  b.Base<engine::Button>();
}

ENGINE_REGISTER(UI_SlideInputButton)
