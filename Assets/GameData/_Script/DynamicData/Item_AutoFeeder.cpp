/*
 * Raises every cat's fullness a little each step.
 */
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"

#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_AutoFeeder)

void Item_AutoFeeder::SetUp(const ItemData& data) {
  Item::SetUp(data);
  feed = 1.0f;
}

void Item_AutoFeeder::Update(float deltaTime) {
  for (const auto& cat : GameRecords::Player().cats) {
    const float gain = feed * deltaTime;
    // Bypasses Cat::AddHungry and its clamp; feed 1 roughly offsets what Cat::Work drains.
    cat->hungry = cat->hungry + gain;
  }
}
