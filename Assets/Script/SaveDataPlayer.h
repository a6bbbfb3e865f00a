#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/BigInteger.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/TextTemplate.h"
#include "Runtime/Common/SaveData.h"
#include "Script/HMSTime.h"

// Everything the game remembers of a play, saved whole as the file "player".
//
// The lists are held by value with shared elements. A new game puts new empty lists and a new
// text state in place instead of emptying the old ones, so whoever took a cat, an item, the text
// state or a copy of a list before the reset keeps them as they were.
//
// After reading, the record always has its lists and its text state: a file that lacks them or
// holds null gets empty ones, null cats and items are dropped, and a float that is not finite
// (a hand-edited file) is put back to the value a fresh cat or item would have, as is a cat's
// charge of Cat::kMaxLettersPerStep or more, each with a logged error naming the field. Cats and
// items whose key names no data are kept as they are.
class SaveDataPlayer : public Quilmar::ISaveData {
 public:
  HMSTime time;
  engine::BigInteger catCoins = 0;
  std::vector<std::shared_ptr<Cat>> cats;    // in recruitment order
  std::vector<std::shared_ptr<Item>> items;  // in purchase order; any item kind
  std::shared_ptr<TextTemplate> textTemplate;
  bool shopTextUnlocked = false;
  bool shopCatUnlocked = false;
  bool shopItemUnlocked = false;

  // 06:00:00, no catcoins, no cats or items, a new text state, every shop locked.
  void InitAsNew() override;
  void Loaded() override;
  void Sync(Quilmar::ISaveData&) override {}

  static void Reflect(engine::ClassBuilder<SaveDataPlayer>& b) {
    b.Field("time", &SaveDataPlayer::time)
        .Field("catCoins", &SaveDataPlayer::catCoins)
        .Field("cats", &SaveDataPlayer::cats)
        .Field("items", &SaveDataPlayer::items)
        .Field("textTemplate", &SaveDataPlayer::textTemplate)
        .Field("shopTextUnlocked", &SaveDataPlayer::shopTextUnlocked)
        .Field("shopCatUnlocked", &SaveDataPlayer::shopCatUnlocked)
        .Field("shopItemUnlocked", &SaveDataPlayer::shopItemUnlocked);
  }
};
