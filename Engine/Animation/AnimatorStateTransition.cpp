/*
 * Lists a transition's content fields for reflection; destinationIndex is left out, since
 * AnimatorController::Resolve finds it by looking for the destination among the states of the
 * layer that owns the transition.
 */
#include "Engine/Animation/AnimatorStateTransition.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void AnimatorStateTransition::Reflect(ClassBuilder<AnimatorStateTransition>& b) {
  b.Field("destination", &AnimatorStateTransition::destination)
      .Field("conditions", &AnimatorStateTransition::conditions)
      .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
      .Field("exitTime", &AnimatorStateTransition::exitTime)
      .Field("duration", &AnimatorStateTransition::duration)
      .Field("offset", &AnimatorStateTransition::offset)
      .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorStateTransition)
