#include "GameData/_Script/DynamicData/Item.h"

#include <string_view>

#include "Engine/Core/Log.h"
#include "GameData/_Script/DynamicData/Item_AutoCoffe.h"
#include "GameData/_Script/DynamicData/Item_AutoFeeder.h"
#include "GameData/_Script/DynamicData/Item_BlackoutCurtains.h"
#include "GameData/_Script/DynamicData/Item_Corrector.h"
#include "GameData/_Script/DynamicData/Item_DeskLamp.h"
#include "GameData/_Script/DynamicData/Item_Keyboard.h"
#include "Runtime/Common/SaveData.h"

ENGINE_REGISTER(Item)

namespace {

template <class Kind>
std::shared_ptr<Item> Make() {
  return std::make_shared<Kind>();
}

// The only classes an item's funcString may name; anything else makes a plain item.
struct KindEntry {
  std::string_view name;
  std::shared_ptr<Item> (*create)();
};
constexpr KindEntry kKinds[] = {
    {"Item_AutoFeeder", &Make<Item_AutoFeeder>},
    {"Item_AutoCoffe", &Make<Item_AutoCoffe>},
    {"Item_BlackoutCurtains", &Make<Item_BlackoutCurtains>},
    {"Item_DeskLamp", &Make<Item_DeskLamp>},
    {"Item_Corrector", &Make<Item_Corrector>},
    {"Item_Keyboard", &Make<Item_Keyboard>},
};

// Saves may tag an item with these kinds and no other class.
const bool kTagged = [] {
  auto& settings = Quilmar::SaveDataHelper::SerializerSettings();
  settings.RegisterTaggedClass<Item_AutoFeeder>();
  settings.RegisterTaggedClass<Item_AutoCoffe>();
  settings.RegisterTaggedClass<Item_BlackoutCurtains>();
  settings.RegisterTaggedClass<Item_DeskLamp>();
  settings.RegisterTaggedClass<Item_Corrector>();
  settings.RegisterTaggedClass<Item_Keyboard>();
  return true;
}();

}  // namespace

std::shared_ptr<ItemData> Item::itemData() const {
  const auto* data = ItemData::datas().Find(itemKey);
  if (!data && !_missingDataReported) {
    _missingDataReported = true;
    engine::Log::Error("Item: no item data has the key '" + itemKey + "'; the item keeps its saved values");
  }
  return data ? *data : nullptr;
}

void Item::SetUp(const ItemData& data) {
  itemKey = data.name();
}

std::shared_ptr<Item> Item::CreateItem(const ItemData& data) {
  std::shared_ptr<Item> item;
  for (const auto& kind : kKinds)
    if (kind.name == data.funcString) item = kind.create();
  if (!item) item = std::make_shared<Item>();
  item->SetUp(data);
  return item;
}
