#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"

// Cats type faster at every hour: speed × (1 + speedMul).
class Item_Keyboard : public Item {
 public:
  float speedMul = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  void Start() override;
  void End() override;
  // The speed hook: cps × (speedMul + 1) at the item's hours.
  void HandleCPS(float& cps);

  static void Reflect(engine::ClassBuilder<Item_Keyboard>& b) {
    b.Base<Item>().Field("speedMul", &Item_Keyboard::speedMul);
  }
};
