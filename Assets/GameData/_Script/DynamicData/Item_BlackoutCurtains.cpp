#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"

ENGINE_REGISTER(Item_BlackoutCurtains)

void Item_BlackoutCurtains::SetUp(const ItemData& data) {
  Item::SetUp(data);
  speedMul = 0.1f;
}
