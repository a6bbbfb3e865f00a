/*
 * Turns a left click into an onClick call and, on waking, logs the bound listeners that cannot
 * run.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::Press() {
  // Checked here and not in OnPointerClick, so that a direct call to Press obeys the same
  // conditions.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Awake() {
  Selectable::Awake();
  for (const std::string& problem : onClick.Problems())
    Log::Error("Button on '" + gameObject()->path() + "' " + problem);
}

void Button::Reflect(ClassBuilder<Button>& b) {
  b.Base<Selectable>().Field("onClick", &Button::onClick);
}

}  // namespace engine

ENGINE_REGISTER(engine::Button)
