#include "Runtime/UI/UIManager.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

void UIManager::Reflect(engine::ClassBuilder<UIManager>& b) { b.Base<engine::Component>(); }

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::UIManager)
