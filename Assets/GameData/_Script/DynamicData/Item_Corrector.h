#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"

// Now and then turns a typed character into the expected one, with chance probability.
class Item_Corrector : public Item {
 public:
  float probability = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  void Start() override;
  void End() override;
  // The character hook: with chance probability, the expected character of the text in progress.
  void HandleChar(char16_t& ch);

  static void Reflect(engine::ClassBuilder<Item_Corrector>& b) {
    b.Base<Item>().Field("probability", &Item_Corrector::probability);
  }
};
