/*
 * Registers the clip's name, length and looping flag for reflection, where isLooping goes by the
 * name "loop".
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void AnimationClip::Reflect(ClassBuilder<AnimationClip>& b) {
  b.Field("name", &AnimationClip::name)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::isLooping);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimationClip)
