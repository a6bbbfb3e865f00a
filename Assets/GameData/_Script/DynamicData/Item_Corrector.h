#pragma once
#include <vector>

#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"

// Now and then turns a typed character into the expected one, with chance probability.
class Item_Corrector : public Item {
 public:
  float probability = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  // Joins (and leaves) the play screen's character chain; each Start is matched by one End.
  void Start() override;
  void End() override;
  // The character hook: with chance probability, the expected character of the text in progress.
  void HandleChar(char16_t& ch);

  static void Reflect(engine::ClassBuilder<Item_Corrector>& b) {
    b.Base<Item>().Field("probability", &Item_Corrector::probability);
  }

 private:
  // One per Start not yet ended, the latest last; dropping one takes its handler out.
  std::vector<TypingHooks::CharChain::Token> _joined;
};
