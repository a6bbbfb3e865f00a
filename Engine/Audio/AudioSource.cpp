/*
 * Drives one backend voice from a component's fields and lifecycle. Play() stores the voice id and
 * a copy of the settings it was started with; ApplyChanges() compares the fields with that copy
 * and sends only the differences. An id of 0 means there is no voice, and the other methods test
 * for it before calling the backend.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClock.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void AudioSource::Awake() {
  // Asking for the service makes sure the world has a clock, without which no frame would advance
  // the backend.
  World::current().Service<AudioClock>();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  if (voice_) Stop();
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    Log::Info("AudioSource on " + (gameObject() ? gameObject()->path() : std::string("?")) + " is not active; " +
              clip->name() + " does not play");
    return;
  }
  // The backend may return 0 when it cannot play the clip, which leaves this source silent.
  voice_ = AudioSystem::backend().Play({clip, loop, volume, outputAudioMixerGroup});
  appliedVolume_ = volume;
  appliedLoop_ = loop;
  appliedGroup_ = outputAudioMixerGroup;
}

void AudioSource::Stop() {
  if (!voice_) return;
  AudioSystem::backend().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return voice_ && AudioSystem::backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float value) {
  volume = value;
  ApplyChanges();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
  outputAudioMixerGroup = std::move(group);
  ApplyChanges();
}

void AudioSource::ApplyChanges() {
  if (!voice_) return;
  auto& backend = AudioSystem::backend();
  // Each assignment inside the call updates the copy, so the same change is not sent again next
  // frame.
  if (volume != appliedVolume_) backend.SetVolume(voice_, appliedVolume_ = volume);
  if (loop != appliedLoop_) backend.SetLoop(voice_, appliedLoop_ = loop);
  if (outputAudioMixerGroup != appliedGroup_) backend.SetGroup(voice_, appliedGroup_ = outputAudioMixerGroup);
}

void AudioSource::LateUpdate() {
  // Forgets a voice whose clip has ended before changes are applied, so none are sent to a
  // finished voice.
  if (voice_ && !AudioSystem::backend().IsPlaying(voice_)) voice_ = 0;
  ApplyChanges();
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  // Does nothing if OnDisable() has already stopped the voice, because Stop() cleared the id.
  Stop();
}

void AudioSource::Reflect(ClassBuilder<AudioSource>& b) {
  b.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("spatialize", &AudioSource::spatialize)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine

ENGINE_REGISTER(engine::AudioSource)
