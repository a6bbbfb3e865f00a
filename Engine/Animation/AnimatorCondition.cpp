/*
 * Ties the condition modes to their names and numbers and lists a condition's content fields;
 * parameterIndex is left out because AnimatorController::Resolve fills it.
 */
#include "Engine/Animation/AnimatorCondition.h"

#include "Engine/Reflection/ClassBuilder.h"

ENGINE_ENUM(engine::AnimatorConditionMode, false, {"If", 1}, {"IfNot", 2}, {"Greater", 3}, {"Less", 4}, {"Equals", 6},
            {"NotEqual", 7})

namespace engine {

void AnimatorCondition::Reflect(ClassBuilder<AnimatorCondition>& b) {
  b.Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorCondition)
