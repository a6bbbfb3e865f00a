#include "Engine/Audio/AudioClock.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace engine {

AudioClock::AudioClock() {
  World::current().AddHook(FramePhase::Input, [] { AudioSystem::Update(Time::deltaTime()); });
}

// The world's hooks go with it; only its sounds need stopping.
AudioClock::~AudioClock() {
  if (AudioSystem::isOpen()) AudioSystem::backend().StopAll();
}

}  // namespace engine
