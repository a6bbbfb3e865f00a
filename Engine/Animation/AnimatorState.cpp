/*
 * Lists a state's content fields for reflection; nameHash and the three indices are left out,
 * since AnimatorController::Resolve derives them from the names read here.
 */
#include "Engine/Animation/AnimatorState.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void AnimatorState::Reflect(ClassBuilder<AnimatorState>& b) {
  b.Field("name", &AnimatorState::name)
      .Field("clip", &AnimatorState::clip)
      .Field("blendParameter", &AnimatorState::blendParameter)
      .Field("blend", &AnimatorState::blend)
      .Field("speed", &AnimatorState::speed)
      .Field("speedParameter", &AnimatorState::speedParameter)
      .Field("transitions", &AnimatorState::transitions);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorState)
