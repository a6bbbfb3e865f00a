/*
 * Makes text, cat and item data directly in memory, setting the name and the few fields the model
 * tests read. Each call returns a new object, so two calls with one name compare unequal as
 * pointers.
 */
#pragma once
#include <memory>
#include <string>

#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"

// Data assets made in code, for model tests that need no catalogue.
namespace gamedata_test {

inline std::shared_ptr<TextTemplateData> Text(const std::string& name, const std::u16string& text) {
  auto data = std::make_shared<TextTemplateData>();
  data->SetName(name);
  data->template_ = text;
  return data;
}

// Energy and hunger become the maximums that a cat set up with this kind is clamped to.
inline std::shared_ptr<CatData> CatKind(const std::string& name, int32_t speed, float energy, float hunger) {
  auto data = std::make_shared<CatData>();
  data->SetName(name);
  data->defaultCharPerSecond = speed;
  data->defaultEnergy = energy;
  data->defaultHunger = hunger;
  return data;
}

inline std::shared_ptr<ItemData> ItemKind(const std::string& name, const std::string& funcString) {
  auto data = std::make_shared<ItemData>();
  data->SetName(name);
  data->funcString = funcString;
  return data;
}

}  // namespace gamedata_test
