#include "UI/Common/Script/UI_CatcoinLabel.h"

#include "Runtime/Common/Utils.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"

void UI_CatcoinLabel::Update() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) {
    text->SetText("");
    return;
  }
  text->SetText(Quilmar::Utils::GetStringWithUnit(controller->savePlayer->catCoins));
}

void UI_CatcoinLabel::Reflect(engine::ClassBuilder<UI_CatcoinLabel>& b) {
  b.Base<engine::Component>().Field("text", &UI_CatcoinLabel::text);
}

ENGINE_REGISTER(UI_CatcoinLabel)
