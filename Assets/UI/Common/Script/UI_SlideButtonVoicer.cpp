/*
 * Runs the base voicer's enter handling first, then passes the same event to OnPointerDown when
 * the left button is still eligible for a click.
 */
#include "UI/Common/Script/UI_SlideButtonVoicer.h"

#include "Engine/UI/PointerEventData.h"

void UI_SlideButtonVoicer::OnPointerEnter(engine::PointerEventData& eventData) {
  UI_ButtonVoicer::OnPointerEnter(eventData);
  if (eventData.button == engine::PointerEventData::InputButton::Left && eventData.eligibleForClick)
    OnPointerDown(eventData);
}

void UI_SlideButtonVoicer::Reflect(engine::ClassBuilder<UI_SlideButtonVoicer>& b) {
  b.Base<UI_ButtonVoicer>();
}

ENGINE_REGISTER(UI_SlideButtonVoicer)
