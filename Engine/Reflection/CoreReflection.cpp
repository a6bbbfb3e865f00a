// Core sits below Reflection, so Core's reflected classes declare their fields here.
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void Component::Reflect(ClassBuilder<Component>& b) {
  b.Private("enabled", &Component::enabled_);
}

void Transform::Reflect(ClassBuilder<Transform>& b) {
  b.Base<Component>()
      .Field("localPosition", &Transform::localPosition)
      .Field("localRotation", &Transform::localRotation)
      .Field("localScale", &Transform::localScale);
}

}  // namespace engine

ENGINE_REGISTER(engine::Component)
ENGINE_REGISTER(engine::Transform)
