#include "GameData/_Script/DynamicData/TextTemplate.h"

ENGINE_REGISTER(TextTemplate)

void TextTemplate::Own(const std::shared_ptr<TextTemplateData>& data) {
  _templates.push_back(data);
  _wlTemplates.Add(data, static_cast<float>(5 * static_cast<int32_t>(data->template_.size())));
}

void TextTemplate::AddTemplate(const std::shared_ptr<TextTemplateData>& data) {
  templateKeys.push_back(data->name());
  Own(data);
}

void TextTemplate::Done() {
  typingIndex = 0;
  if (_templates.empty()) {
    template_.clear();
    return;
  }
  // Nothing comes back only if every owned text were empty; then there is nothing to type.
  const auto next = _wlTemplates.Get();
  template_ = next ? next->template_ : std::u16string();
}

engine::BigInteger TextTemplate::GetWorth() const {
  if (template_.empty()) return 1;
  const engine::BigInteger length = engine::BigInteger(template_.size()) + 5;
  const engine::BigInteger keys = engine::BigInteger(templateKeys.size());
  return boost::multiprecision::pow(length, 14) * keys / boost::multiprecision::pow(engine::BigInteger(10), 12) + 200;
}

void TextTemplate::OnDeserialized() {
  // A state that owns nothing (every new game's) needs no catalogue.
  if (!templateKeys.empty()) {
    const auto& table = TextTemplateData::datas();
    for (const auto& key : templateKeys)
      if (const auto* data = table.Find(key)) Own(*data);
  }
  if (typingIndex < 0 || static_cast<size_t>(typingIndex) >= template_.size()) typingIndex = 0;
}
