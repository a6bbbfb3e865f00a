/*
 * Ties the backend's per-frame update to the current world; teardown checks isOpen() first because
 * backend() would create an output just to silence it.
 */
#include "Engine/Audio/AudioClock.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace engine {

AudioClock::AudioClock() {
  hook_ = World::current().AddHook(FrameSlot::AudioClock, {this, [] { AudioSystem::Update(Time::deltaTime()); }});
}

AudioClock::~AudioClock() {
  if (AudioSystem::isOpen()) AudioSystem::backend().StopAll();
}

}  // namespace engine
