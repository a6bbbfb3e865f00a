/*
 * Binds one offer to a reusable row and, frame by frame, compares its price with the player's
 * balance. SetUp must come first; until then Update leaves the row alone.
 */
#include "UI/Shop/Script/UI_ShopItem.h"

#include "Runtime/Common/Utils.h"
#include "Script/GameRecords.h"

void UI_ShopItem::SetUp(const UI_Shop::ShopItemPtr& shopItem) {
  renderItem = shopItem;
  icon->sprite = shopItem->sprite;
  textName->SetText(shopItem->name);
  textDescription->SetText(shopItem->description);
  textPrice->SetText(Quilmar::Utils::GetStringWithUnit(shopItem->price));
  // Rows are reused for other offers, so an old listener left here would buy the earlier offer on
  // the same click.
  btnBuy->onClick.RemoveAllListeners();
  // The callback is read at the click, so the listener outlives no decision made here.
  btnBuy->onClick.AddListener(this, [item = shopItem] {
    if (item->callback) item->callback();
  });
}

void UI_ShopItem::Update() {
  if (!renderItem) return;
  const SaveDataPlayer* player = GameRecords::FindPlayer();
  // Without a player record, the colour and the button stay as they were.
  if (!player) return;
  const bool affordable = renderItem->price <= player->catCoins;
  textPrice->color = affordable ? colorBuyable : colorUnBuyable;
  btnBuy->interactable = affordable;
}

void UI_ShopItem::Reflect(engine::ClassBuilder<UI_ShopItem>& b) {
  b.Base<engine::Component>()
      .Field("icon", &UI_ShopItem::icon)
      .Field("textName", &UI_ShopItem::textName)
      .Field("textDescription", &UI_ShopItem::textDescription)
      .Field("textPrice", &UI_ShopItem::textPrice)
      .Field("btnBuy", &UI_ShopItem::btnBuy)
      .Field("colorBuyable", &UI_ShopItem::colorBuyable)
      .Field("colorUnBuyable", &UI_ShopItem::colorUnBuyable);
}

ENGINE_REGISTER(UI_ShopItem)
