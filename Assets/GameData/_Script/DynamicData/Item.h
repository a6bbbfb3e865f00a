#pragma once
#include <memory>
#include <string>

#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/StaticData/ItemData.h"

// An office item the player owns for good; the base of the six item kinds. Owned by the player
// record and saved whole: a kind with a type tag naming its class, a plain item without one.
//
// A kind's parameter is 0 until SetUp runs; an item read from a file keeps the file's value
// (SetUp never runs then). An `itemKey` the item catalogue does not hold (a hand-edited save, or
// data from another version of the game) leaves `itemData()` empty, with an error logged once;
// the item stays owned, acts as its kind and is saved back unchanged, and the play screen shows
// no icon for it.
class Item {
 public:
  std::string itemKey;  // name of its ItemData in the item catalogue

  virtual ~Item() = default;

  // The item's data from the item catalogue (loaded on first use); empty when the key is unknown.
  std::shared_ptr<ItemData> itemData() const;

  // Makes the item one of `data`; a kind then sets its own parameter.
  virtual void SetUp(const ItemData& data);
  void SetUp(const std::shared_ptr<ItemData>& data) { SetUp(*data); }
  // Begins acting on a shown play screen.
  virtual void Start() {}
  // Every fixed step of an active play screen, with the step's length in seconds.
  virtual void Update(float /*deltaTime*/) {}
  // The play screen begins to hide.
  virtual void End() {}

  // A new item of the kind that `data.funcString` names exactly (a plain Item when it names
  // none), set up from `data`.
  static std::shared_ptr<Item> CreateItem(const ItemData& data);
  static std::shared_ptr<Item> CreateItem(const std::shared_ptr<ItemData>& data) { return CreateItem(*data); }

  static void Reflect(engine::ClassBuilder<Item>& b) {
    b.Field("itemKey", &Item::itemKey).Property("itemData", &Item::itemData, engine::kJsonIgnore);
  }

 private:
  mutable bool _missingDataReported = false;
};
