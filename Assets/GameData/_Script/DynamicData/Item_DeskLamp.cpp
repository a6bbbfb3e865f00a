#include "GameData/_Script/DynamicData/Item_DeskLamp.h"

ENGINE_REGISTER(Item_DeskLamp)

void Item_DeskLamp::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}
