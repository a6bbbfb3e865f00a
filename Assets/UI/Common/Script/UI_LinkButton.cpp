/*
 * Wires the button to open `url`, which is read at the click, so a later change of the address
 * takes effect.
 */
#include "UI/Common/Script/UI_LinkButton.h"

#include "Engine/Platform/Application.h"

void UI_LinkButton::Start() {
  btn = GetComponent<engine::Button>();
  // Must come before the add, or it would remove OpenURL too.
  btn->onClick.RemoveAllListeners();
  btn->onClick.AddListener(this, &UI_LinkButton::OpenURL);
}

void UI_LinkButton::OpenURL() {
  engine::Application::OpenURL(url);
}

void UI_LinkButton::Reflect(engine::ClassBuilder<UI_LinkButton>& b) {
  b.Base<engine::Component>()
      .Requires<engine::Button>()
      .Field("url", &UI_LinkButton::url)
      .Method("OpenURL", &UI_LinkButton::OpenURL);
}

ENGINE_REGISTER(UI_LinkButton)
