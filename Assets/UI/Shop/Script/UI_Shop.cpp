/*
 * Shows one shop at a time: Show drains the sequence into a price-ordered list, then matches the
 * content's child rows to it, reusing old rows, adding missing ones and hiding the surplus.
 */
#include "UI/Shop/Script/UI_Shop.h"

#include <algorithm>

#include "Runtime/Common/Utils.h"
#include "UI/Shop/Script/UI_ShopItem.h"

void UI_Shop::Show(const std::string& title, Sequence shopItems) {
  UIWindow::Show(true);
  textTitle->SetText(title);
  _goods.clear();
  {
    // Released when the enumeration ends, also when it fails.
    Sequence sequence = std::move(shopItems);
    while (ShopItemPtr item = sequence.Next()) {
      // upper_bound inserts behind equal prices: a new 9 in 5, 9, 12 lands between 9 and 12.
      auto at = std::upper_bound(
          _goods.begin(), _goods.end(), item->price,
          [](const engine::BigInteger& price, const ShopItemPtr& entry) { return price < entry->price; });
      _goods.insert(at, std::move(item));
    }
  }
  // Counted before the loop below can add rows; with 5 old rows and 3 offers, rows 3 and 4 are
  // hidden.
  const size_t oldRows = content->childCount();
  for (size_t i = 0; i < _goods.size(); ++i)
    Quilmar::Utils::AddOrReplace<UI_ShopItem>(content.get(), static_cast<int>(i), template_.get())->SetUp(_goods[i]);
  soldOut->SetActive(_goods.empty());
  for (size_t i = _goods.size(); i < oldRows; ++i) content->GetChild(i)->gameObject()->SetActive(false);
}

void UI_Shop::_BeforeShow() {
  UIWindow::_BeforeShow();
  scrollRect->SetVerticalNormalizedPosition(1.0f);
}

void UI_Shop::Reflect(engine::ClassBuilder<UI_Shop>& b) {
  b.Base<Quilmar::UIWindow>()
      .Field("textTitle", &UI_Shop::textTitle)
      .Field("template", &UI_Shop::template_)
      .Field("scrollRect", &UI_Shop::scrollRect)
      .Field("content", &UI_Shop::content)
      .Field("soldOut", &UI_Shop::soldOut);
}

ENGINE_REGISTER(UI_Shop)
