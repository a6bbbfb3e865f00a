/*
 * Polls the player record every frame and rewrites the label, so nothing has to announce a change
 * in catcoins.
 */
#include "UI/Common/Script/UI_CatcoinLabel.h"

#include "Runtime/Common/Utils.h"
#include "Script/GameRecords.h"

void UI_CatcoinLabel::Update() {
  const SaveDataPlayer* player = GameRecords::FindPlayer();
  text->SetText(player ? Quilmar::Utils::GetStringWithUnit(player->catCoins) : std::string());
}

void UI_CatcoinLabel::Reflect(engine::ClassBuilder<UI_CatcoinLabel>& b) {
  b.Base<engine::Component>().Field("text", &UI_CatcoinLabel::text);
}

ENGINE_REGISTER(UI_CatcoinLabel)
