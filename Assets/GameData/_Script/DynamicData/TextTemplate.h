#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/BigInteger.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Runtime/Common/WeightList.h"

// The player's typing state: the texts owned, the text being typed and how far it is typed.
// Owned by the player record and saved whole; only the keys are saved, the assets are found
// again after reading.
//
// While nothing is owned every character is accepted and nothing completes. Once something is
// owned an empty current text counts as complete, so the next accepted character finishes it
// (worth 1) and Done draws the first real text.
class TextTemplate {
 public:
  // Owned texts in purchase order; may repeat a key or hold keys whose text is gone (kept, and
  // counted by the worth, but never typed).
  std::vector<std::string> templateKeys;

 private:
  std::vector<std::shared_ptr<TextTemplateData>> _templates;  // templateKeys that have an asset
  // The draw's weights, kept with _templates: the list is keyed, so a text owned twice weighs once.
  Quilmar::WeightList<std::shared_ptr<TextTemplateData>> _wlTemplates;
  void Own(const std::shared_ptr<TextTemplateData>& data);

 public:
  std::u16string template_ = u"";  // "template" in files; empty when there is none
  int32_t typingIndex = 0;         // leading characters of template_ typed correctly

  // Adds a bought text; the current text stays.
  void AddTemplate(const std::shared_ptr<TextTemplateData>& data);
  // Whether `ch` is accepted: always with no current text, else only the next expected character,
  // which it then advances past. Inline, with IsDone: the play screen asks for every character.
  bool TryType(char16_t ch) {
    if (template_.empty()) return true;
    if (typingIndex < 0 || static_cast<size_t>(typingIndex) >= template_.size()) return false;
    if (template_[static_cast<size_t>(typingIndex)] != ch) return false;
    ++typingIndex;
    return true;
  }
  bool IsDone() const {
    if (templateKeys.empty() && template_.empty()) return false;
    return typingIndex >= 0 && static_cast<size_t>(typingIndex) >= template_.size();
  }
  // Draws the next text among the owned ones, each text once whatever its count, weighted by
  // its length; the text just finished can come again.
  void Done();
  // (L + 5)^14 × K / 10^12 + 200 for a text of L characters and K owned keys; 1 with no text.
  engine::BigInteger GetWorth() const;
  // The owned texts' assets in purchase order, read from the live list as the walk goes; the
  // list must not change during a walk.
  const std::vector<std::shared_ptr<TextTemplateData>>& GetTemplateEnumerable() const { return _templates; }
  void Clear() { typingIndex = 0; }

  // After reading: finds the assets of templateKeys, and puts back to 0 an index from which the
  // text could never complete: outside it (a hand-edited file), or at its very end, which only a
  // save between the completing character and the next text would hold.
  void OnDeserialized();

  static void Reflect(engine::ClassBuilder<TextTemplate>& b) {
    b.Field("templateKeys", &TextTemplate::templateKeys)
        .Field("template", &TextTemplate::template_)
        .Field("typingIndex", &TextTemplate::typingIndex)
        .AfterRead(&TextTemplate::OnDeserialized);
  }
};
