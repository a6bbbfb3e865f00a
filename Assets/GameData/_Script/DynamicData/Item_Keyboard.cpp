#include "GameData/_Script/DynamicData/Item_Keyboard.h"

#include "GameData/_Script/DynamicData/ItemHooks.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_Keyboard)

void Item_Keyboard::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}

void Item_Keyboard::Start() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD += {this, &Item_Keyboard::HandleCPS};
}

void Item_Keyboard::End() {
  ItemHooks::Hud().EVENT_HANDEL_CHAR_PER_SECOD -= {this, &Item_Keyboard::HandleCPS};
}

void Item_Keyboard::HandleCPS(float& cps) {
  const float factor = speedMul + 1.0f;
  cps = cps * factor;
}
