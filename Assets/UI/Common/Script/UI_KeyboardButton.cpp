/*
 * SetUp ties a character to a physical key, and Update turns that key's going down and up into
 * pointer events on its own object. Physical presses and real pointers therefore meet in
 * OnPointerDown, which types the character into the HUD window if there is one.
 */
#include "UI/Common/Script/UI_KeyboardButton.h"

#include "Engine/Input/InputState.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"
#include "UI/HUD/Script/UI_HUD.h"

void UI_KeyboardButton::SetUp(char16_t ch) {
  keyCode = ch;
  if (text) text->SetText(std::u16string(1, ch));
  if (ch == u'☆') {
    _keyCode = engine::Key::Comma;
    return;
  }
  // A character without a key of its own falls back to Space, which Update takes as nothing to
  // mirror.
  const engine::Key key = engine::KeyFromCharacter(ch);
  _keyCode = key == engine::Key::None ? engine::Key::Space : key;
}

void UI_KeyboardButton::OnPointerDown(engine::PointerEventData& eventData) {
  UI_SlideInputButton::OnPointerDown(eventData);
  auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
  if (!core || !core->uiManager) return;
  if (UI_HUD* hud = core->uiManager->GetWindow<UI_HUD>("UI_HUD")) hud->TypeIn(transform()->position(), keyCode);
}

void UI_KeyboardButton::Update() {
  // Comes before the early return, so a button with no physical key still gets the base update.
  UI_SlideInputButton::Update();
  if (_keyCode == engine::Key::Space) return;
  if (engine::InputState::GetKeyDown(_keyCode)) {
    engine::PointerEventData press = ButtonWithoutClick();
    engine::ExecuteEvents::SendPointerDown(gameObject(), press);
  } else if (engine::InputState::GetKeyUp(_keyCode)) {
    engine::PointerEventData release = ButtonWithoutClick();
    engine::ExecuteEvents::SendPointerUp(gameObject(), release);
  }
}

void UI_KeyboardButton::Reflect(engine::ClassBuilder<UI_KeyboardButton>& b) {
  b.Base<UI_SlideInputButton>().Field("keyCode", &UI_KeyboardButton::keyCode).Field("text", &UI_KeyboardButton::text);
}

ENGINE_REGISTER(UI_KeyboardButton)
