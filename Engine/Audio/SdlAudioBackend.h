#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL_mixer on the default device: every clip, music included, is decoded once into a chunk and
// played on a channel, so music and effects mix together with per-sound volumes. Channels grow
// when all are busy. A channel's volume cannot amplify, so gains above 1 play at full volume.
class SdlAudioBackend : public AudioBackend {
 public:
  // Opens the device; nothing, with the reason in `why`, when it cannot. What the sound
  // libraries print while they look for a device is kept off standard error.
  static std::unique_ptr<SdlAudioBackend> Create(std::string& why);
  ~SdlAudioBackend() override;

  const char* name() const override { return "SDL_mixer"; }
  AudioVoiceId Play(const AudioVoiceRequest& request) override;
  void Stop(AudioVoiceId voice) override;
  bool IsPlaying(AudioVoiceId voice) const override;
  void SetVolume(AudioVoiceId voice, float volume) override;
  void SetLoop(AudioVoiceId voice, bool loop) override;  // heard from the next start
  void SetGroup(AudioVoiceId voice, std::shared_ptr<AudioMixerGroup> group) override;
  void RefreshGains() override;
  void Update(float deltaTime) override;
  void StopAll() override;

 private:
  SdlAudioBackend() = default;
  struct Voice {
    AudioVoiceRequest request;
    int channel = -1;
  };
  Mix_Chunk* ChunkFor(const std::string& filePath);
  int FreeChannel();
  void ApplyGain(const Voice& voice);

  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed once, not retried
  std::map<AudioVoiceId, Voice> voices_;
  std::vector<AudioVoiceId> channelOwner_;
  AudioVoiceId nextId_ = 1;
};

}  // namespace engine
