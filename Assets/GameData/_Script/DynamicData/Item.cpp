/*
 * Makes items from their data and finds that data again by key. CreateItem has ItemKinds match
 * funcString against the registered class names, falls back to a plain Item, then runs SetUp on
 * the result. The same list of kinds feeds the save serializer, so a kind added there can be both
 * created and loaded by its tag.
 */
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

// The only classes an item's funcString may name (anything else makes a plain item), and the only
// ones a save may tag an item with.
template <class... Kinds>
struct KindList {
  static std::shared_ptr<Item> Create(std::string_view name) {
    // Stays null when no name matches, which CreateItem takes as the sign to make a plain item.
    std::shared_ptr<Item> item;
    ((name == engine::ClassOf<Kinds>().name ? void(item = std::make_shared<Kinds>()) : void()), ...);
    return item;
  }
  static bool Tag() {
    auto& settings = Quilmar::SaveDataHelper::SerializerSettings();
    (settings.RegisterTaggedClass<Kinds>(), ...);
    return true;
  }
};
using ItemKinds =
    KindList<Item_AutoFeeder, Item_AutoCoffe, Item_BlackoutCurtains, Item_DeskLamp, Item_Corrector, Item_Keyboard>;

// The initialiser is what runs Tag, during static initialisation; the value itself carries
// nothing.
const bool kTagged = ItemKinds::Tag();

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
  std::shared_ptr<Item> item = ItemKinds::Create(data.funcString);
  if (!item) item = std::make_shared<Item>();
  // SetUp is virtual, so a kind sets its own parameter here as well as the key.
  item->SetUp(data);
  return item;
}
