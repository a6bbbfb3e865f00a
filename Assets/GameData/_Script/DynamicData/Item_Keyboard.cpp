#include "GameData/_Script/DynamicData/Item_Keyboard.h"

ENGINE_REGISTER(Item_Keyboard)

void Item_Keyboard::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}
