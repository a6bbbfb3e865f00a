#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"

ENGINE_REGISTER(Item_AutoFeeder)

void Item_AutoFeeder::SetUp(const ItemData& data) {
  Item::SetUp(data);
  feed = 1.0f;
}
