#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"

// Cats type faster in the morning (hours 7 to 14): speed × (1 + speedMul).
class Item_BlackoutCurtains : public Item {
 public:
  float speedMul = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  void Start() override;
  void End() override;
  // The speed hook: cps × (speedMul + 1) at the item's hours.
  void HandleCPS(float& cps);

  static void Reflect(engine::ClassBuilder<Item_BlackoutCurtains>& b) {
    b.Base<Item>().Field("speedMul", &Item_BlackoutCurtains::speedMul);
  }
};
