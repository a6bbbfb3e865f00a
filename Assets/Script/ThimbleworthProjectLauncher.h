#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"

// Placed in the first scene: starts a new game controller when the scene starts. Keeps nothing;
// the game manager owns the controller.
class ThimbleworthProjectLauncher : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<ThimbleworthProjectLauncher>& b) { b.Base<engine::Component>(); }

 protected:
  void Start() override;
};
