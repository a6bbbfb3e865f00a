#include "Runtime/Audio/AudioManager.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

void AudioManager::Reflect(engine::ClassBuilder<AudioManager>& b) { b.Base<engine::Component>(); }

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::AudioManager)
