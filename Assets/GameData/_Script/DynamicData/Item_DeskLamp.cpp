#include "GameData/_Script/DynamicData/Item_DeskLamp.h"

#include "GameData/_Script/DynamicData/ItemHooks.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_DeskLamp)

void Item_DeskLamp::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}

void Item_DeskLamp::Start() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD += {this, &Item_DeskLamp::HandleCPS};
}

void Item_DeskLamp::End() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD -= {this, &Item_DeskLamp::HandleCPS};
}

void Item_DeskLamp::HandleCPS(float& cps) {
  if (GameRecords::Player().time.GetTimeState() != TimeState::Night) return;
  const float factor = speedMul + 1.0f;
  cps = cps * factor;
}
