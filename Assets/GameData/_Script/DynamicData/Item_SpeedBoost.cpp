/*
 * While started, multiplies the typing speed passed along the play screen's speed chain, if the
 * time of day suits.
 */
#include "GameData/_Script/DynamicData/Item_SpeedBoost.h"

#include "GameData/_Script/DynamicData/ItemHooks.h"
#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_SpeedBoost)

void Item_SpeedBoost::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}

void Item_SpeedBoost::Start() {
  _joined.push_back(ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD.Connect(this, &Item_SpeedBoost::HandleCPS));
}

void Item_SpeedBoost::End() {
  if (!_joined.empty()) _joined.pop_back();
}

void Item_SpeedBoost::HandleCPS(float& cps) {
  // An empty phase skips the time check altogether.
  if (_phase && GameRecords::Player().time.GetTimeState() != *_phase) return;
  const float factor = speedMul + 1.0f;
  // Scales in place: with speedMul 0.1, 100 becomes about 110.
  cps = cps * factor;
}
