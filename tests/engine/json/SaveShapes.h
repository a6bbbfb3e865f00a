/*
 * Builds a small object graph for serializing: a player holds its clock by value and its cats,
 * items and text through shared pointers. Each class lists its members in a static Reflect, under
 * registered names that can differ from the C++ ones. Properties such as normalize and state are
 * computed from stored fields on each call, so they cannot fall out of step with them.
 * FillLateGame resets a player through MakeNew and then fills the graph, while RegisterShapeTags
 * tells the serializer settings which concrete classes stand behind the ShapeItem pointers.
 */
#pragma once
// Small classes shaped like the game's saved state: a clock held by value with a read-only
// property, cats with a big integer and read-only flags, office items of several kinds behind
// one base (tagged), a text state with private lists and an after-reading hook.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/BigInteger.h"
#include "Engine/Json/JsonSerializer.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace save_shapes {

struct ShapeClock {
  int32_t hour = 0;
  int32_t minute = 0;
  float second = 0.0f;
  // Fraction of the day that has passed. Hours and minutes are combined as integers before the
  // cast, so 6:00:00 gives 21600 / 86400 = 0.25. Nothing is clamped: hour 24 gives 1.
  float normalize() const { return (static_cast<float>((hour * 60 + minute) * 60) + second) / 86400.0f; }

  static void Reflect(engine::ClassBuilder<ShapeClock>& b) {
    b.Field("hour", &ShapeClock::hour)
        .Field("minute", &ShapeClock::minute)
        .Field("second", &ShapeClock::second)
        .Property("normalize", &ShapeClock::normalize);
  }
};

enum class ShapeCatState : int32_t { None = 0, Tired = 1, Hungry = 2 };

}  // namespace save_shapes

// Used at global scope with a qualified name, so the namespace is closed before it and reopened
// after.
ENGINE_ENUM(save_shapes::ShapeCatState, true, {"None", 0}, {"Tired", 1}, {"Hungry", 2})

namespace save_shapes {

class ShapeCat {
 public:
  std::string catKey;
  float charPerSecond = 0;
  float energy = 0;
  float hungry = 0;
  float charCharge = 0;
  engine::BigInteger charCount;
  float accuracy = 0;
  std::string cache;  // stands for the data-asset cache: content may set it, saves never hold it

  ShapeCatState state() const {
    // The two conditions set separate bits. A cat with both energy and hungry at or below zero
    // yields 3, which has no enumerator but is still a valid value of the int32_t underlying type.
    int32_t s = 0;
    if (energy <= 0) s |= 1;
    if (hungry <= 0) s |= 2;
    return static_cast<ShapeCatState>(s);
  }
  std::string catData() const { return "asset of " + catKey; }

  static void Reflect(engine::ClassBuilder<ShapeCat>& b) {
    b.Field("catKey", &ShapeCat::catKey)
        .Private("_catData", &ShapeCat::cache)
        .Field("charPerSecond", &ShapeCat::charPerSecond)
        .Field("energy", &ShapeCat::energy)
        .Field("hungry", &ShapeCat::hungry)
        .Field("charCharge", &ShapeCat::charCharge)
        .Field("charCount", &ShapeCat::charCount)
        .Field("accuracy", &ShapeCat::accuracy)
        .Property("catData", &ShapeCat::catData, engine::kJsonIgnore)
        .Property("state", &ShapeCat::state);
  }
};

class ShapeItem {
 public:
  // Makes the hierarchy polymorphic, so the concrete kind can be found at run time behind a
  // ShapeItem pointer.
  virtual ~ShapeItem() = default;
  std::string itemKey;
  std::string itemData() const { return "data of " + itemKey; }
  static void Reflect(engine::ClassBuilder<ShapeItem>& b) {
    b.Field("itemKey", &ShapeItem::itemKey).Property("itemData", &ShapeItem::itemData, engine::kJsonIgnore);
  }
};

class ShapeLamp : public ShapeItem {
 public:
  float speedMul = 0;
  static void Reflect(engine::ClassBuilder<ShapeLamp>& b) {
    b.Base<ShapeItem>().Field("speedMul", &ShapeLamp::speedMul);
  }
};

class ShapeFeeder : public ShapeItem {
 public:
  float feed = 0;
  static void Reflect(engine::ClassBuilder<ShapeFeeder>& b) { b.Base<ShapeItem>().Field("feed", &ShapeFeeder::feed); }
};

// Registered by name but never as a tagged class.
class ShapeUnlistedItem : public ShapeItem {
 public:
  float probability = 0;
  static void Reflect(engine::ClassBuilder<ShapeUnlistedItem>& b) {
    b.Base<ShapeItem>().Field("probability", &ShapeUnlistedItem::probability);
  }
};

class ShapeText {
 public:
  std::vector<std::string> templateKeys;
  std::vector<std::string> _templates;  // rebuilt from the keys after reading
  int32_t drawScratch = 0;
  // The trailing underscore is needed because template is a C++ keyword; the registered name goes
  // without it.
  std::u16string template_;
  int32_t typingIndex = 0;
  int afterReadCalls = 0;

  // Appends one entry per key, in key order, so the list mirrors the keys only if it starts out
  // empty: keys A and B give "asset A" and "asset B". The counter shows how often the hook has
  // run.
  void Rebuild() {
    ++afterReadCalls;
    for (const auto& k : templateKeys) _templates.push_back("asset " + k);
  }

  static void Reflect(engine::ClassBuilder<ShapeText>& b) {
    b.Field("templateKeys", &ShapeText::templateKeys)
        .Private("_templates", &ShapeText::_templates, engine::kJsonIgnore)
        .Private("_wlTemplates", &ShapeText::drawScratch, engine::kJsonIgnore)
        .Field("template", &ShapeText::template_)
        .Field("typingIndex", &ShapeText::typingIndex)
        .AfterRead(&ShapeText::Rebuild);
  }
};

// The player record's members, without the store's interface.
class ShapePlayer {
 public:
  virtual ~ShapePlayer() = default;
  ShapeClock time;
  engine::BigInteger catCoins;
  std::vector<std::shared_ptr<ShapeCat>> cats;
  std::vector<std::shared_ptr<ShapeItem>> items;
  // Null in a default-constructed player; MakeNew supplies an empty one.
  std::shared_ptr<ShapeText> textTemplate;
  bool shopTextUnlocked = false;
  bool shopCatUnlocked = false;
  bool shopItemUnlocked = false;

  void MakeNew() {
    time = {6, 0, 0.0f};
    catCoins = 0;
    cats = {};
    items = {};
    textTemplate = std::make_shared<ShapeText>();
    shopTextUnlocked = shopCatUnlocked = shopItemUnlocked = false;
  }

  static void Reflect(engine::ClassBuilder<ShapePlayer>& b) {
    b.Field("time", &ShapePlayer::time)
        .Field("catCoins", &ShapePlayer::catCoins)
        .Field("cats", &ShapePlayer::cats)
        .Field("items", &ShapePlayer::items)
        .Field("textTemplate", &ShapePlayer::textTemplate)
        .Field("shopTextUnlocked", &ShapePlayer::shopTextUnlocked)
        .Field("shopCatUnlocked", &ShapePlayer::shopCatUnlocked)
        .Field("shopItemUnlocked", &ShapePlayer::shopItemUnlocked);
  }
};

// A late-game record: three trained cats, six items of both kinds, many owned texts.
inline void FillLateGame(ShapePlayer& p) {
  // Has to come first: it creates the textTemplate dereferenced below and empties cats and items,
  // so filling the same player again does not pile up entries.
  p.MakeNew();
  p.time = {17, 42, 31.25f};
  // Forty digits do not fit any built-in 64-bit integer, hence the string.
  p.catCoins = engine::BigInteger("1234567890123456789012345678901234567890");
  for (int i = 0; i < 3; ++i) {
    auto cat = std::make_shared<ShapeCat>();
    cat->catKey = "Cat_" + std::to_string(i);
    cat->charPerSecond = 73.53125f + static_cast<float>(i);
    cat->energy = 41.7f - static_cast<float>(i) * 20.5f;
    // Exactly 0 for the first cat, whose energy is 41.7, so its state is Hungry; the other two
    // stay above zero in both values and report None.
    cat->hungry = 0.05f * static_cast<float>(i);
    cat->charCharge = 0.8125f;
    cat->charCount = engine::BigInteger("98765432109876543210") * (i + 1);
    p.cats.push_back(cat);
  }
  for (int i = 0; i < 6; ++i) {
    std::shared_ptr<ShapeItem> item;
    // Odd indices become lamps and even ones feeders, so the kinds alternate in the list, three of
    // each.
    if (i % 2) {
      auto lamp = std::make_shared<ShapeLamp>();
      lamp->speedMul = 0.1f * static_cast<float>(i);
      item = lamp;
    } else {
      auto feeder = std::make_shared<ShapeFeeder>();
      feeder->feed = 2.5f + static_cast<float>(i);
      item = feeder;
    }
    item->itemKey = "Item_" + std::to_string(i);
    p.items.push_back(item);
  }
  for (int i = 0; i < 44; ++i) p.textTemplate->templateKeys.push_back("Text_" + std::to_string(i));
  // Non-ASCII text with quotes and a newline, which a JSON string has to hold in escaped form.
  p.textTemplate->template_ = u"喵喵打字机：\"第一课\"\n";
  p.textTemplate->typingIndex = 3;
  p.shopTextUnlocked = p.shopCatUnlocked = p.shopItemUnlocked = true;
}

inline void RegisterShapeTags(engine::SerializerSettings& settings) {
  settings.RegisterTaggedClass<ShapeLamp>();
  settings.RegisterTaggedClass<ShapeFeeder>();
}

}  // namespace save_shapes
