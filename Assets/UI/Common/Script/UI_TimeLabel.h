#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/TextLabel.h"
#include "UI/Common/Script/UI_MulImage.h"

// The game clock as "06:59" and the picture of its day phase, each frame. Before the game has
// started the text is empty and the picture stays.
class UI_TimeLabel : public engine::Component {
 public:
  engine::Handle<UI_MulImage> mulImage;
  engine::Handle<engine::TextLabel> text;

  static void Reflect(engine::ClassBuilder<UI_TimeLabel>& b);

 protected:
  void Update() override;
};
