/*
 * Plays sounds by taking a player from the pool, setting it up from a preset, starting its source
 * and returning a handle to that use. Awake makes the pool, so it must run before Play.
 */
#include "Runtime/Audio/AudioManager.h"

#include "Engine/Content/Resources.h"
#include "Runtime/Audio/AudioController.h"

namespace Quilmar {

AudioManager::~AudioManager() = default;

void AudioManager::Awake() {
  _audioControllerPool = AudioController::CreatePool(transform());
  mixer = engine::Resources::Load<engine::AudioMixer>("QuilmarMixer");
}

AudioPlayerHandle AudioManager::Play(const std::string& audioKey) {
  AudioController* player = _audioControllerPool->GetItem();
  // On failure SetUp has already released the player, so it must not be released again here.
  if (!player->SetUp(audioKey)) return {};
  player->audioSource->Play();
  return AudioPlayerHandle(player);
}

AudioPlayerHandle AudioManager::Play(const std::shared_ptr<AudioClipSetting>& audioSetting) {
  if (!audioSetting) return {};
  AudioController* player = _audioControllerPool->GetItem();
  player->SetUp(audioSetting);
  player->audioSource->Play();
  return AudioPlayerHandle(player);
}

void AudioManager::Reflect(engine::ClassBuilder<AudioManager>& b) {
  b.Base<engine::Component>().Field("mixer", &AudioManager::mixer);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::AudioManager)
