#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/BigInteger.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Sprite.h"

// One text that can be bought and typed. Its length sets its price, its worth, how often it is
// drawn and its shop tier, so a shipped text is never empty.
class TextTemplateData : public engine::Asset {
 public:
  using Table = engine::OrderedMap<std::string, std::shared_ptr<TextTemplateData>>;

  std::shared_ptr<engine::Sprite> icon;
  std::u16string description;
  std::u16string template_ = u"";  // "template" in files

  // Shop price: (length + 2)^16 / 10^12, truncated. The power passes 64 bits at length 14.
  engine::BigInteger GetPrice() const;

  // Every asset labelled "TextTemplate", by name, in load order; loaded on first access (blocking).
  static const Table& datas();

  static void Reflect(engine::ClassBuilder<TextTemplateData>& b) {
    b.Base<engine::Asset>()
        .Field("icon", &TextTemplateData::icon)
        .Field("description", &TextTemplateData::description)
        .Field("template", &TextTemplateData::template_);
  }

 private:
  static constexpr const char* _label = "TextTemplate";
};
