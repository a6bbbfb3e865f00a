#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"

#include "GameData/_Script/DynamicData/ItemHooks.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_BlackoutCurtains)

void Item_BlackoutCurtains::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}

void Item_BlackoutCurtains::Start() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD += {this, &Item_BlackoutCurtains::HandleCPS};
}

void Item_BlackoutCurtains::End() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD -= {this, &Item_BlackoutCurtains::HandleCPS};
}

void Item_BlackoutCurtains::HandleCPS(float& cps) {
  if (GameRecords::Player().time.GetTimeState() != TimeState::Morning) return;
  const float factor = speedMul + 1.0f;
  cps = cps * factor;
}
