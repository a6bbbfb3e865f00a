#include "Script/SaveDataPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <typeindex>

#include "Engine/Core/Log.h"

ENGINE_REGISTER(SaveDataPlayer)

namespace {

std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Puts `value` back to `fallback` (itself made finite) when the file gave it no number.
void Mend(float& value, float fallback, const std::string& field) {
  if (std::isfinite(value)) return;
  const float was = value;
  value = std::isfinite(fallback) ? fallback : 0.0f;
  engine::Log::Error("player: " + field + " was " + FloatText(was) + " in the file; it is now " + FloatText(value));
}

// A cat's speed and states go back to those of a freshly hired cat of its kind; its counters to 0.
// A charge no step could type (a cat types at most Cat::kMaxLettersPerStep a step, and what it
// saves is under 1 plus a step's worth) goes back to 0 too.
void MendCat(Cat& cat, const std::string& where) {
  if (cat.charCharge >= static_cast<float>(Cat::kMaxLettersPerStep)) {
    engine::Log::Error("player: " + where + ".charCharge was " + FloatText(cat.charCharge) +
                       " in the file, more than a cat types in a step; it is now 0");
    cat.charCharge = 0.0f;
  }
  const bool broken = !std::isfinite(cat.charPerSecond) || !std::isfinite(cat.energy) || !std::isfinite(cat.hungry) ||
                      !std::isfinite(cat.charCharge) || !std::isfinite(cat.accuracy);
  if (!broken) return;
  const auto data = cat.catData();
  Mend(cat.charPerSecond, data ? static_cast<float>(data->defaultCharPerSecond) : 0.0f, where + ".charPerSecond");
  Mend(cat.energy, data ? data->defaultEnergy : 0.0f, where + ".energy");
  Mend(cat.hungry, data ? data->defaultHunger : 0.0f, where + ".hungry");
  Mend(cat.charCharge, 0.0f, where + ".charCharge");
  Mend(cat.accuracy, 0.0f, where + ".accuracy");
}

// An item's parameters go back to what its kind's SetUp gives a new item of the same data. The
// kinds name their parameters differently, so their reflected float fields are walked.
void MendItem(Item& item, const std::string& where) {
  const engine::ClassInfo* cls = engine::TypeRegistry::Find(std::type_index(typeid(item)));
  if (!cls || !cls->create || !cls->destroy) return;
  void* const object = dynamic_cast<void*>(&item);
  std::unique_ptr<void, void (*)(void*)> fresh(nullptr, cls->destroy);
  for (const engine::ClassInfo* part = cls; part; part = part->base) {
    for (const engine::FieldInfo& field : part->fields) {
      if (field.type->kind != engine::TypeKind::Float) continue;
      float& value = *static_cast<float*>(field.address(cls->UpcastTo(object, part)));
      if (std::isfinite(value)) continue;
      if (!fresh) {
        fresh.reset(cls->create());
        auto* model = static_cast<Item*>(cls->UpcastTo(fresh.get(), &engine::ClassOf<Item>()));
        const auto data = item.itemData();
        model->SetUp(data ? *data : ItemData());
      }
      const float setUp = *static_cast<const float*>(field.address(cls->UpcastTo(fresh.get(), part)));
      Mend(value, setUp, where + "." + field.name);
    }
  }
}

template <class T>
void DropNulls(std::vector<std::shared_ptr<T>>& list, const char* name) {
  const auto dropped = std::erase(list, nullptr);
  if (dropped > 0)
    engine::Log::Error("player: " + std::to_string(dropped) + " empty entr" + (dropped == 1 ? "y" : "ies") + " of " +
                       name + " in the file left out");
}

}  // namespace

void SaveDataPlayer::InitAsNew() {
  time = HMSTime();
  time.hour = 6;
  catCoins = 0;
  textTemplate = std::make_shared<TextTemplate>();
  cats = {};
  items = {};
  shopTextUnlocked = false;
  shopCatUnlocked = false;
  shopItemUnlocked = false;
}

void SaveDataPlayer::Loaded() {
  DropNulls(cats, "cats");
  DropNulls(items, "items");
  if (!textTemplate) {
    engine::Log::Error("player: the file holds no textTemplate; the typing starts afresh");
    textTemplate = std::make_shared<TextTemplate>();
  }
  Mend(time.second, 0.0f, "time.second");
  for (size_t i = 0; i < cats.size(); ++i) MendCat(*cats[i], "cats[" + std::to_string(i) + "]");
  for (size_t i = 0; i < items.size(); ++i) MendItem(*items[i], "items[" + std::to_string(i) + "]");
}
