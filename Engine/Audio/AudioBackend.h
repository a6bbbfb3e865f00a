#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// What one playing sound needs: the clip, whether it repeats, the source volume and the group
// it is routed to (none: straight to the output).
struct AudioVoiceRequest {
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;
  std::shared_ptr<AudioMixerGroup> group;
};

// A playing sound, as the backend hands it out; 0 is no sound. Ids are never reused, so a stale
// id simply reports "not playing".
using AudioVoiceId = uint64_t;

// The sound device behind every source. The effective gain of a voice is its volume times the
// gain chain of its group, re-read on RefreshGains() so a mixer change is heard at once.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  // Starts a sound; 0 when it cannot be played (no clip, an undecodable file).
  virtual AudioVoiceId Play(const AudioVoiceRequest& request) = 0;
  virtual void Stop(AudioVoiceId voice) = 0;
  virtual bool IsPlaying(AudioVoiceId voice) const = 0;
  virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
  virtual void SetLoop(AudioVoiceId voice, bool loop) = 0;
  virtual void SetGroup(AudioVoiceId voice, std::shared_ptr<AudioMixerGroup> group) = 0;
  // Re-applies volume × group gain to every playing voice.
  virtual void RefreshGains() = 0;
  // Once per frame with the frame's time; forgets the voices that have ended.
  virtual void Update(float deltaTime) = 0;
  virtual void StopAll() = 0;
};

}  // namespace engine
