/*
 * Flips a stored flag on a left click or from code, and shows it through the graphic's alpha
 * rather than by deactivating its object.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ShowCheck();
  // The flag and the check mark change first, so listeners find the new state in place.
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheck() {
  if (Graphic* g = graphic.get()) g->SetAlphaMultiplier(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Reflection writes isOn_ without going through Set, so the check mark is matched to it here,
  // with no notification.
  ShowCheck();
}

void Toggle::Reflect(ClassBuilder<Toggle>& b) {
  b.Base<Selectable>().Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic);
}

}  // namespace engine

ENGINE_REGISTER(engine::Toggle)
