/*
 * Chooses between two texts by whether the player's current template is empty, both on enabling
 * and each frame; without a player the label keeps the text it had.
 */
#include "UI/HUD/Script/UI_CatStateHint.h"

#include "GameData/_Script/DynamicData/TextTemplate.h"
#include "Script/GameRecords.h"

void UI_CatStateHint::Refresh() {
  const SaveDataPlayer* player = GameRecords::FindPlayer();
  if (!player) return;
  const bool typing = !player->textTemplate->template_.empty();
  text->SetText(typing ? refreshHint : noTextHint);
}

void UI_CatStateHint::Reflect(engine::ClassBuilder<UI_CatStateHint>& b) {
  b.Base<engine::Component>()
      .Field("text", &UI_CatStateHint::text)
      .Field("refreshHint", &UI_CatStateHint::refreshHint)
      .Field("noTextHint", &UI_CatStateHint::noTextHint);
}

ENGINE_REGISTER(UI_CatStateHint)
