#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Sprite.h"
#include "Script/FunctionalString.h"

// One office item of the item shop. `funcString` is the class name of the item kind that buying
// it creates ("Item_DeskLamp").
class ItemData : public engine::Asset {
 public:
  using Table = engine::OrderedMap<std::string, std::shared_ptr<ItemData>>;

  std::shared_ptr<engine::Sprite> icon;
  std::u16string description;
  uint64_t price = 0;
  std::string funcString;

  // `funcString` read as a function-call text, parsed anew at every access.
  FunctionalString func() const;

  // Every asset labelled "Item", by name, in load order; loaded on first access (blocking).
  static const Table& datas();

  static void Reflect(engine::ClassBuilder<ItemData>& b) {
    b.Base<engine::Asset>()
        .Field("icon", &ItemData::icon)
        .Field("description", &ItemData::description)
        .Field("price", &ItemData::price)
        .Field("funcString", &ItemData::funcString)
        .Property("func", &ItemData::func, engine::kJsonIgnore);
  }

 private:
  static constexpr const char* _label = "Item";
};
