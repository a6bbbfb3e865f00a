/*
 * Lists a layer's content fields for reflection; defaultStateIndex is not among them, because
 * AnimatorController::Resolve works it out from defaultState and would overwrite a value read
 * here.
 */
#include "Engine/Animation/AnimatorControllerLayer.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void AnimatorControllerLayer::Reflect(ClassBuilder<AnimatorControllerLayer>& b) {
  b.Field("name", &AnimatorControllerLayer::name)
      .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
      .Field("defaultState", &AnimatorControllerLayer::defaultState)
      .Field("states", &AnimatorControllerLayer::states)
      .Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorControllerLayer)
