#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/TextLabel.h"

namespace Quilmar {

// Shows the application's version on the label of its own object.
class UI_VersionLabel : public engine::Component {
 public:
  engine::Handle<engine::TextLabel> label;

  static void Reflect(engine::ClassBuilder<UI_VersionLabel>& b);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Quilmar
