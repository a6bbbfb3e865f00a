// The play screen's shop members: the three shops' offers, their purchases and the badges.
#include <algorithm>
#include <climits>
#include <iterator>
#include <stdexcept>

#include "Engine/Core/Time.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Script/GameWindows.h"
#include "Script/SaveDataPlayer.h"
#include "UI/HUD/Script/UI_HUD.h"

namespace {

constexpr const char* kTitleText = "著作开模";
constexpr const char* kTitleCat = "猫才招聘";
constexpr const char* kTitleItem = "办公设备";
constexpr const char16_t* kDescriptionTrain = u"训练猫猫，提升打字速度。";
constexpr const char16_t* kDescriptionRecruit = u"招聘猫猫，可以帮忙打字。";
constexpr float kBadgeCheckPeriod = 1.0f;

UI_Shop& ShopWindow() {
  return GameWindows::Get<UI_Shop>("UI_Shop");
}

// The catalogue entry at `index` in its own order, or nullptr past its end.
template <class Table>
auto EntryAt(Table& table, size_t index) -> decltype(&*table.begin()) {
  // Sequences keep a plain index between steps, not an iterator; an index past the last entry
  // gives nullptr, which ends the enumeration.
  if (index >= table.size()) return nullptr;
  return &*std::next(table.begin(), static_cast<std::ptrdiff_t>(index));
}

bool Owns(const TextTemplate& text, const std::string& key) {
  return std::find(text.templateKeys.begin(), text.templateKeys.end(), key) != text.templateKeys.end();
}

}  // namespace

UI_Shop::Sequence UI_HUD::GetShop_Cat() {
  // Gives one offer per catalogued cat: training when the record already holds a cat of that name,
  // recruiting otherwise. The counter lives in the closure, so each step resumes at the next
  // entry.
  return UI_Shop::Sequence([this, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    const auto* entry = EntryAt(CatData::datas(), index++);
    if (!entry) return nullptr;
    const std::shared_ptr<CatData> data = entry->second;
    std::shared_ptr<Cat> owned;
    for (const auto& cat : playerSave->cats) {
      const auto catData = cat->catData();
      // A cat without data is passed over; ownership is decided by name.
      if (catData && catData->name() == data->name()) {
        owned = cat;
        break;
      }
    }
    auto offer = std::make_shared<UI_Shop::ShopItem>();
    offer->name = data->name();
    offer->sprite = data->icon;
    if (owned) {
      offer->description = kDescriptionTrain;
      offer->price = owned->GetUpgradePrice();
      offer->callback = [this, price = offer->price, owned] {
        // The price is the one captured with the offer. An equal balance is enough: a price of 50
        // takes 50 coins to 0. When the balance is short, nothing changes.
        if (price > playerSave->catCoins) return;
        playerSave->catCoins -= price;
        owned->Upgrade();
        OnBtn_ShopCat();
      };
    } else {
      offer->description = kDescriptionRecruit;
      offer->price = engine::BigInteger(data->defaultPrice);
      offer->callback = [this, price = offer->price, data] {
        if (price > playerSave->catCoins) return;
        auto cat = std::make_shared<Cat>();
        cat->SetUp(data);
        playerSave->cats.push_back(cat);
        playerSave->catCoins -= price;
        OnBtn_ShopCat();
      };
    }
    return offer;
  });
}

UI_Shop::Sequence UI_HUD::GetShop_TextTemplate() {
  return UI_Shop::Sequence([this, started = false, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    if (!started) {
      started = true;
      TextTemplate& owned = *playerSave->textTemplate;
      // top becomes the greatest owned size and threshold the maximum it last replaced, so order
      // counts: sizes 5, 12, 20 give threshold 12, while 20, 12, 5 give 0.
      size_t top = 0, threshold = 0;
      for (const auto& asset : owned.GetTemplateEnumerable()) {
        const size_t length = asset->template_.size();
        if (length > top) {
          threshold = top;
          top = length;
        }
      }
      // The list is shared by all text enumerations, so a new one must not start while another is
      // still being read: it would replace the entries under the other's index.
      _tempShopItems.clear();
      // Only the smallest unowned size above the threshold is offered. With threshold 12 and
      // unowned sizes 8, 15, 15 and 30, tier ends at 15 and both texts of 15 go on sale. If none
      // qualifies, tier keeps its huge start value, which no ordinary text matches.
      size_t tier = static_cast<size_t>(INT32_MAX);
      for (const auto& [key, asset] : TextTemplateData::datas()) {
        if (Owns(owned, key)) continue;
        const size_t length = asset->template_.size();
        if (length > threshold) tier = std::min(tier, length);
      }
      for (const auto& [key, asset] : TextTemplateData::datas()) {
        if (Owns(owned, key) || asset->template_.size() != tier) continue;
        auto offer = std::make_shared<UI_Shop::ShopItem>();
        offer->name = asset->name();
        offer->description = asset->description;
        offer->sprite = asset->icon;
        offer->price = asset->GetPrice();
        offer->callback = [this, data = asset] {
          // Asked again at the click, so the charge is the asset's price at that moment; the other
          // purchases use the price captured with the offer.
          const engine::BigInteger price = data->GetPrice();
          if (price > playerSave->catCoins) return;
          playerSave->catCoins -= price;
          playerSave->textTemplate->AddTemplate(data);
          OnBtn_ShopTextTemplate();
        };
        _tempShopItems.push_back(std::move(offer));
      }
    }
    if (index >= _tempShopItems.size()) return nullptr;
    return _tempShopItems[index++];
  });
}

UI_Shop::Sequence UI_HUD::GetShop_Item() {
  return UI_Shop::Sequence([this, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    for (;;) {
      const auto* entry = EntryAt(ItemData::datas(), index++);
      if (!entry) return nullptr;
      const std::string& key = entry->first;
      const auto& items = playerSave->items;
      // Owned items are skipped inside the loop, since returning nullptr here would end the
      // sequence for the items after them.
      if (std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->itemKey == key; })) continue;
      const std::shared_ptr<ItemData> data = entry->second;
      auto offer = std::make_shared<UI_Shop::ShopItem>();
      offer->name = data->name();
      offer->description = data->description;
      offer->sprite = data->icon;
      offer->price = engine::BigInteger(data->price);
      offer->callback = [this, price = offer->price, data] {
        if (price > playerSave->catCoins) return;
        playerSave->catCoins -= price;
        auto bought = Item::CreateItem(data);
        playerSave->items.push_back(bought);
        // Start runs once the item is in the record and before the shop lists its offers again.
        bought->Start();
        OnBtn_ShopItem();
      };
      return offer;
    }
  });
}

void UI_HUD::OnBtn_ShopTextTemplate() {
  ShopWindow().Show(kTitleText, GetShop_TextTemplate());
}
void UI_HUD::OnBtn_ShopCat() {
  ShopWindow().Show(kTitleCat, GetShop_Cat());
}
void UI_HUD::OnBtn_ShopItem() {
  ShopWindow().Show(kTitleItem, GetShop_Item());
}

namespace {
// Whether the sequence holds an offer strictly below the balance; stops at the first.
bool AnyBelow(UI_Shop::Sequence sequence, const engine::BigInteger& balance) {
  // Leaving early spares building the remaining cat or item offers; the text sequence has built
  // all of its own at the first step.
  while (auto offer = sequence.Next())
    if (offer->price < balance) return true;
  return false;
}
}  // namespace

void UI_HUD::_ShopBtnsHintUpdate() {
  _shopBtnsCheckDelta -= engine::Time::deltaTime();
  if (_shopBtnsCheckDelta > 0.0f) return;
  // Restarts from the full period, so any overshoot below zero is dropped, not carried into the
  // next check.
  _shopBtnsCheckDelta = kBadgeCheckPeriod;
  const bool cat = AnyBelow(GetShop_Cat(), playerSave->catCoins);
  // This refills _tempShopItems; an open shop keeps its own pointers to the offers it lists.
  const bool text = AnyBelow(GetShop_TextTemplate(), playerSave->catCoins);
  const bool item = AnyBelow(GetShop_Item(), playerSave->catCoins);
  shopCatHint->SetActive(cat);
  shopTemplateHint->SetActive(text);
  shopItemHint->SetActive(item);
}
