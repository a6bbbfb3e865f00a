#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"

// Feeds every cat over time: fullness + feed per second, past the cat's maximum too.
class Item_AutoFeeder : public Item {
 public:
  float feed = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  // Every cat, each fixed step.
  void Update(float deltaTime) override;

  static void Reflect(engine::ClassBuilder<Item_AutoFeeder>& b) {
    b.Base<Item>().Field("feed", &Item_AutoFeeder::feed);
  }
};
