#pragma once
#include "Engine/Core/GameObject.h"

namespace Quilmar {

// The core object's window manager: windows by key, their layers, the back stack and canvas scaling.
class UIManager : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<UIManager>& b);
};

}  // namespace Quilmar
