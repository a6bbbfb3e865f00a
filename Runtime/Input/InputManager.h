#pragma once
#include "Engine/Core/GameObject.h"

namespace Quilmar {

// The core object's input dispatcher: action callbacks to handler chains by action name.
class InputManager : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<InputManager>& b);
};

}  // namespace Quilmar
