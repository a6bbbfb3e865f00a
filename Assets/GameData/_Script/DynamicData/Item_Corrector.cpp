#include "GameData/_Script/DynamicData/Item_Corrector.h"

ENGINE_REGISTER(Item_Corrector)

void Item_Corrector::SetUp(const ItemData& data) {
  Item::SetUp(data);
  probability = 0.1f;
}
