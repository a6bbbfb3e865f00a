#pragma once
#include <cstdint>
#include <memory>

#include "Engine/Core/Asset.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Sprite.h"

// One cat that can be hired. Its name is its catalogue key, the key a hired cat saves and loads
// it by, and the name of its skin.
class CatData : public engine::Asset {
 public:
  using Table = engine::OrderedMap<std::string, std::shared_ptr<CatData>>;

  std::shared_ptr<engine::Sprite> icon;
  int32_t defaultPrice = 0;
  int32_t defaultCharPerSecond = 0;
  float defaultEnergy = 0.0f;  // also the most energy a cat can be given back
  float defaultHunger = 0.0f;  // also the most fullness a cat can be given back

  // Every asset labelled "Cat", by name, in load order; loaded on first access (blocking).
  static const Table& datas();

  static void Reflect(engine::ClassBuilder<CatData>& b) {
    b.Base<engine::Asset>()
        .Field("icon", &CatData::icon)
        .Field("defaultPrice", &CatData::defaultPrice)
        .Field("defaultCharPerSecond", &CatData::defaultCharPerSecond)
        .Field("defaultEnergy", &CatData::defaultEnergy)
        .Field("defaultHunger", &CatData::defaultHunger);
  }

 private:
  static constexpr const char* _label = "Cat";
};
