#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"

ENGINE_REGISTER(Item_AutoCoffe)

void Item_AutoCoffe::SetUp(const ItemData& data) {
  Item::SetUp(data);
  feed = 1.0f;
}
