#pragma once
#include "Engine/Core/Handle.h"
#include "Engine/Input/Key.h"
#include "Engine/UI/TextLabel.h"
#include "UI/Common/Script/UI_SlideInputButton.h"

// One key of the play screen's keyboard: every press (pointer, slide, or the mirrored
// physical key) types its character into the play screen's queue from the key's position.
class UI_KeyboardButton : public UI_SlideInputButton {
 public:
  char16_t keyCode = 0;
  engine::Handle<engine::TextLabel> text;

  // The character it shows and types; letters A to Z mirror their physical keys, '☆' the comma.
  void SetUp(char16_t keyCode);
  engine::Key physicalKey() const { return _keyCode; }

  void OnPointerDown(engine::PointerEventData& eventData) override;

  static void Reflect(engine::ClassBuilder<UI_KeyboardButton>& b);

 protected:
  // Mirrors the physical key: its frame of going down presses, its frame of going up releases,
  // so a held key types once.
  void Update() override;

 private:
  engine::Key _keyCode = engine::Key::Space;  // Space: no physical key
};
