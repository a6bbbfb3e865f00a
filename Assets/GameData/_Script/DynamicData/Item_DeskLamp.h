#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item_SpeedBoost.h"

// Cats type faster at night (hours below 2 and from 20 on): speed × (1 + speedMul).
class Item_DeskLamp : public Item_SpeedBoost {
 public:
  Item_DeskLamp() : Item_SpeedBoost(TimeState::Night) {}

  static void Reflect(engine::ClassBuilder<Item_DeskLamp>& b) { b.Base<Item_SpeedBoost>(); }
};
