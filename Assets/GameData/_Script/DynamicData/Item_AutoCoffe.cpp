/*
 * Raises every cat's energy a little each step.
 */
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"

#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_AutoCoffe)

void Item_AutoCoffe::SetUp(const ItemData& data) {
  Item::SetUp(data);
  feed = 1.0f;
}

void Item_AutoCoffe::Update(float deltaTime) {
  for (const auto& cat : GameRecords::Player().cats) {
    const float gain = feed * deltaTime;
    // Bypasses Cat::AddEnergy and its clamp; feed 1 roughly offsets what Cat::Work drains.
    cat->energy = cat->energy + gain;
  }
}
