/*
 * Registers a component that adds no fields to those of its base.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
void AudioListener::Reflect(ClassBuilder<AudioListener>& b) {
  b.Base<Component>();
}
}  // namespace engine

ENGINE_REGISTER(engine::AudioListener)
