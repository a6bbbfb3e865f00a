#include "GameData/_Script/StaticData/CatData.h"

#include "GameData/_Script/StaticData/DataCatalogue.h"

ENGINE_REGISTER(CatData)

const CatData::Table& CatData::datas() {
  return DataCatalogue<CatData>::Get(_label);
}
