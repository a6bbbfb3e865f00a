#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item_SpeedBoost.h"

// Cats type faster in the morning (hours 7 to 14): speed × (1 + speedMul).
class Item_BlackoutCurtains : public Item_SpeedBoost {
 public:
  Item_BlackoutCurtains() : Item_SpeedBoost(TimeState::Morning) {}

  static void Reflect(engine::ClassBuilder<Item_BlackoutCurtains>& b) { b.Base<Item_SpeedBoost>(); }
};
