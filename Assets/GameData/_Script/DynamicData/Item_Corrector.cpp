/*
 * Start hooks HandleChar into the play screen's character chain, where it may overwrite a typed
 * character with the one at the text's typing index; End unhooks it.
 */
#include "GameData/_Script/DynamicData/Item_Corrector.h"

#include "Engine/Core/Random.h"
#include "GameData/_Script/DynamicData/ItemHooks.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Script/GameRecords.h"

ENGINE_REGISTER(Item_Corrector)

void Item_Corrector::SetUp(const ItemData& data) {
  Item::SetUp(data);
  probability = 0.1f;
}

void Item_Corrector::Start() {
  _joined.push_back(ItemHooks::Hud().BEFORE_HANDLE_CHAR.Connect(this, &Item_Corrector::HandleChar));
}

void Item_Corrector::End() {
  // Destroying the token disconnects the handler; an End without a Start does nothing.
  if (!_joined.empty()) _joined.pop_back();
}

void Item_Corrector::HandleChar(char16_t& ch) {
  const TextTemplate& text = *GameRecords::Player().textTemplate;
  // No text in progress: no draw either.
  if (text.template_.empty() || text.typingIndex < 0 || static_cast<size_t>(text.typingIndex) >= text.template_.size())
    return;
  // ch is a reference, so the replacement reaches the caller; otherwise the typed character stays.
  if (engine::Random::value() <= probability) ch = text.template_[static_cast<size_t>(text.typingIndex)];
}
