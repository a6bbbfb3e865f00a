#include "GameData/_Script/StaticData/TextTemplateData.h"

#include "GameData/_Script/StaticData/DataCatalogue.h"

ENGINE_REGISTER(TextTemplateData)

engine::BigInteger TextTemplateData::GetPrice() const {
  const engine::BigInteger base = engine::BigInteger(template_.size()) + 2;
  return boost::multiprecision::pow(base, 16) / boost::multiprecision::pow(engine::BigInteger(10), 12);
}

const TextTemplateData::Table& TextTemplateData::datas() {
  return DataCatalogue<TextTemplateData>::Get(_label);
}
