#pragma once
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/TextLabel.h"

// The ribbon over the desk while a cat is tired or hungry. '☆' refreshes the cats only while a
// text is being typed (with none, every key counts as typed), so without a text the ribbon
// sends the player to the text shop instead.
class UI_CatStateHint : public engine::Component {
 public:
  engine::Handle<engine::TextLabel> text;
  std::string refreshHint;  // while a text is current
  std::string noTextHint;   // while there is none

  static void Reflect(engine::ClassBuilder<UI_CatStateHint>& b);

 protected:
  // From the frame it shows in, so it never shows the other text first.
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};
