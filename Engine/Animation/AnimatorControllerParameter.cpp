/*
 * Describes a parameter and its types to the reflection system.
 */
#include "Engine/Animation/AnimatorControllerParameter.h"

#include "Engine/Reflection/ClassBuilder.h"

// These pairs repeat the enum's own numbers, so a new type has to be added in both places.
ENGINE_ENUM(engine::AnimatorControllerParameterType, false, {"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9})

namespace engine {

void AnimatorControllerParameter::Reflect(ClassBuilder<AnimatorControllerParameter>& b) {
  // The three defaults are listed whatever the type is.
  b.Field("name", &AnimatorControllerParameter::name)
      .Field("type", &AnimatorControllerParameter::type)
      .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
      .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
      .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorControllerParameter)
