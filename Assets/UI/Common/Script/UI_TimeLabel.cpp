#include "UI/Common/Script/UI_TimeLabel.h"

#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"

void UI_TimeLabel::Update() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) {
    text->SetText("");
    return;
  }
  const HMSTime& time = controller->savePlayer->time;
  text->SetText(time.ToString("00:00"));
  // The presets are in the order of the day phases.
  mulImage->SetPreset(static_cast<int>(time.GetTimeState()));
}

void UI_TimeLabel::Reflect(engine::ClassBuilder<UI_TimeLabel>& b) {
  b.Base<engine::Component>().Field("mulImage", &UI_TimeLabel::mulImage).Field("text", &UI_TimeLabel::text);
}

ENGINE_REGISTER(UI_TimeLabel)
