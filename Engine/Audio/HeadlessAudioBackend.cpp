/*
 * Simulates playback with a map of voices whose positions grow by the frame time. A voice is
 * playing exactly as long as it is in the map, so stopping or ending one means erasing it, and
 * calls with an unknown id do nothing. Gains are stored per voice and recomputed when the volume,
 * group or mixer changes.
 */
#include "Engine/Audio/HeadlessAudioBackend.h"

#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"

namespace engine {

AudioVoiceId HeadlessAudioBackend::Play(const AudioVoiceRequest& request) {
  if (!request.clip) return 0;
  // Ids start at 1, which leaves 0 to mean that nothing was played.
  AudioVoiceId id = nextId_++;
  Voice voice{request};
  ApplyGain(voice);
  voices_.emplace(id, std::move(voice));
  return id;
}

void HeadlessAudioBackend::Stop(AudioVoiceId voice) {
  voices_.erase(voice);
}

bool HeadlessAudioBackend::IsPlaying(AudioVoiceId voice) const {
  return voices_.count(voice) > 0;
}

void HeadlessAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.request.volume = volume;
    ApplyGain(it->second);
  }
}

void HeadlessAudioBackend::SetLoop(AudioVoiceId voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.request.loop = loop;
}

void HeadlessAudioBackend::SetGroup(AudioVoiceId voice, std::shared_ptr<AudioMixerGroup> group) {
  if (auto it = voices_.find(voice); it != voices_.end()) {
    it->second.request.group = std::move(group);
    ApplyGain(it->second);
  }
}

void HeadlessAudioBackend::RefreshGains() {
  for (auto& [id, voice] : voices_) ApplyGain(voice);
}

void HeadlessAudioBackend::Update(float deltaTime) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    const float length = voice.request.clip->length();
    voice.position += deltaTime;
    // A clip of length 0 that does not loop ends in the first update.
    if (!voice.request.loop && voice.position >= length) {
      it = voices_.erase(it);
      continue;
    }
    // Wrapping keeps the overshoot: in a 1 s clip, 0.9 s plus 0.25 s gives 0.15 s. The length test
    // avoids fmod by zero, which would give NaN.
    if (voice.request.loop && length > 0.0f) voice.position = std::fmod(voice.position, length);
    ++it;
  }
}

void HeadlessAudioBackend::StopAll() {
  voices_.clear();
}

float HeadlessAudioBackend::position(AudioVoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.position;
}

float HeadlessAudioBackend::gain(AudioVoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.gain;
}

void HeadlessAudioBackend::ApplyGain(Voice& voice) {
  const auto& group = voice.request.group;
  // A negative volume counts as silence, and a voice without a group plays at its own volume.
  voice.gain = std::max(0.0f, voice.request.volume) * (group ? group->gain() : 1.0f);
}

}  // namespace engine
