#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"

// Keeps every cat awake over time: energy + feed per second, past the cat's maximum too.
class Item_AutoCoffe : public Item {
 public:
  float feed = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  // Every cat, each fixed step.
  void Update(float deltaTime) override;

  static void Reflect(engine::ClassBuilder<Item_AutoCoffe>& b) { b.Base<Item>().Field("feed", &Item_AutoCoffe::feed); }
};
