#pragma once
#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "UI/Shop/Script/UI_Shop.h"

// One row of the shop window. Every frame it tells whether the player can afford its offer
// (price at most the balance): the price's colour and the buy button follow.
class UI_ShopItem : public engine::Component {
 private:
  UI_Shop::ShopItemPtr renderItem;

 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::TextLabel> textName;
  engine::Handle<engine::TextLabel> textDescription;
  engine::Handle<engine::TextLabel> textPrice;
  engine::Handle<engine::Button> btnBuy;
  engine::Color colorBuyable{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color colorUnBuyable{0.0f, 0.0f, 0.0f, 0.0f};

  void SetUp(const UI_Shop::ShopItemPtr& shopItem);
  const UI_Shop::ShopItemPtr& item() const { return renderItem; }

  static void Reflect(engine::ClassBuilder<UI_ShopItem>& b);

 protected:
  void Update() override;
};
