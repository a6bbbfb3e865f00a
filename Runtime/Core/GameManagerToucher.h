#pragma once
#include "Engine/Core/GameObject.h"

namespace Quilmar {

// Placed in the first scene so that the framework exists before any scene component starts.
class GameManagerToucher : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<GameManagerToucher>& b);

 protected:
  void Awake() override;
};

}  // namespace Quilmar
