/*
 * Copies the player's clock into the label each frame and uses the number of its time state
 * directly as the index of the picture preset.
 */
#include "UI/Common/Script/UI_TimeLabel.h"

#include "Script/GameRecords.h"

void UI_TimeLabel::Update() {
  const SaveDataPlayer* player = GameRecords::FindPlayer();
  if (!player) {
    text->SetText("");
    return;
  }
  const HMSTime& time = player->time;
  text->SetText(time.ToString("00:00"));
  // The presets are in the order of the day phases.
  mulImage->SetPreset(static_cast<int>(time.GetTimeState()));
}

void UI_TimeLabel::Reflect(engine::ClassBuilder<UI_TimeLabel>& b) {
  b.Base<engine::Component>().Field("mulImage", &UI_TimeLabel::mulImage).Field("text", &UI_TimeLabel::text);
}

ENGINE_REGISTER(UI_TimeLabel)
