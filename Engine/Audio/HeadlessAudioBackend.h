#pragma once
#include <map>

#include "Engine/Audio/AudioBackend.h"

namespace engine {

// Plays without a device: each voice's position advances with the frame time given to Update,
// so a non-looping clip stops being "playing" in the first update that passes its length.
// A first-class backend (servers, tests), and the fallback when no device opens.
class HeadlessAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "headless"; }
  AudioVoiceId Play(const AudioVoiceRequest& request) override;
  void Stop(AudioVoiceId voice) override;
  bool IsPlaying(AudioVoiceId voice) const override;
  void SetVolume(AudioVoiceId voice, float volume) override;
  void SetLoop(AudioVoiceId voice, bool loop) override;
  void SetGroup(AudioVoiceId voice, std::shared_ptr<AudioMixerGroup> group) override;
  void RefreshGains() override;
  void Update(float deltaTime) override;
  void StopAll() override;

  // What a listener would hear, for tests: seconds into the clip and volume × group gain
  // (0 for a voice that is not playing).
  float position(AudioVoiceId voice) const;
  float gain(AudioVoiceId voice) const;
  size_t playingCount() const { return voices_.size(); }

 private:
  struct Voice {
    AudioVoiceRequest request;
    float position = 0.0f;
    float gain = 1.0f;
  };
  void ApplyGain(Voice& voice);
  std::map<AudioVoiceId, Voice> voices_;
  AudioVoiceId nextId_ = 1;
};

}  // namespace engine
