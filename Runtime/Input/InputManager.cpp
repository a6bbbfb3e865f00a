#include "Runtime/Input/InputManager.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

void InputManager::Reflect(engine::ClassBuilder<InputManager>& b) { b.Base<engine::Component>(); }

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::InputManager)
