#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item_SpeedBoost.h"

// Cats type faster at every hour: speed × (1 + speedMul).
class Item_Keyboard : public Item_SpeedBoost {
 public:
  Item_Keyboard() : Item_SpeedBoost(std::nullopt) {}

  static void Reflect(engine::ClassBuilder<Item_Keyboard>& b) { b.Base<Item_SpeedBoost>(); }
};
