#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/TextLabel.h"

// The player's catcoins with unit letters, each frame; empty before the game has started.
class UI_CatcoinLabel : public engine::Component {
 public:
  engine::Handle<engine::TextLabel> text;

  static void Reflect(engine::ClassBuilder<UI_CatcoinLabel>& b);

 protected:
  void Update() override;
};
