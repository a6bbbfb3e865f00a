#include "GameData/_Script/StaticData/ItemData.h"

#include "GameData/_Script/StaticData/DataCatalogue.h"

ENGINE_REGISTER(ItemData)

FunctionalString ItemData::func() const {
  FunctionalString parsed;
  parsed.Parse(funcString);
  return parsed;
}

const ItemData::Table& ItemData::datas() {
  return DataCatalogue<ItemData>::Get(_label);
}
