/*
 * Sets up, plays and recycles one pooled sound player. CreatePool builds the template, SetUp
 * copies a preset into the audio source, and Update notices a finished sound and calls Release,
 * which queues the player for reuse. SetUp has to precede Play, since it activates the object and
 * configures the source.
 */
#include "Runtime/Audio/AudioController.h"

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Runtime/Core/CoreController.h"

namespace Quilmar {

std::unique_ptr<ObjectPool<AudioController>> AudioController::CreatePool(engine::Transform* root) {
  engine::GameObject* templ = engine::GameObject::Create("AudioController");
  templ->transform()->SetParent(root, false);
  // Deactivated before the components are added, so that the template does not wake; its copies
  // wake in SetUp.
  templ->SetActive(false);
  templ->AddComponent<engine::AudioSource>();
  templ->AddComponent<AudioController>();
  auto pool = std::make_unique<ObjectPool<AudioController>>();
  pool->SetUp(templ, root);
  return pool;
}

void AudioController::Awake() {
  audioSource = GetComponent<engine::AudioSource>();
}

bool AudioController::SetUp(const std::string& audioKey) {
  std::shared_ptr<AudioClipSetting> preset;
  try {
    preset = engine::AssetCatalogue::LoadAsset<AudioClipSetting>(audioKey);
  } catch (const std::exception& e) {
    engine::Log::Error("the sound preset '" + audioKey + "' could not be loaded: " + e.what());
  }
  // Reached both when loading threw and when it returned nothing. The player has already left the
  // pool's queue, so without this Release it would never be reused.
  if (!preset) {
    engine::Log::Error("no sound preset has the key '" + audioKey + "'");
    Release();
    return false;
  }
  SetUp(preset);
  return true;
}

void AudioController::SetUp(const std::shared_ptr<AudioClipSetting>& preset) {
  // Must come first: a new copy runs Awake on this activation, and Awake fills the audioSource
  // used below.
  gameObject()->SetActive(true);
  setting = preset;
  engine::AudioSource* source = audioSource.operator->();
  source->loop = preset->loop;
  source->clip = preset->audioClip;
  std::shared_ptr<engine::AudioMixerGroup> output;
  if (preset->group) {
    auto core = MonoSingleton<CoreController>::instance();
    if (core && core->audioManager && core->audioManager->mixer) {
      auto groups = core->audioManager->mixer->FindMatchingGroups(preset->group->name());
      if (!groups.empty()) output = groups.front();
    }
  }
  // Set even when empty, so that a reused player does not keep the routing of its previous sound.
  source->SetOutputAudioMixerGroup(output);
  source->SetVolume(preset->volume);
  source->spatialize = preset->spatialize;
}

void AudioController::Play() {
  audioSource->Play();
}

void AudioController::PlayAt(const glm::vec3& position) {
  audioSource->Play();
  transform()->SetPosition(position);
}

void AudioController::Stop() {
  audioSource->Stop();
}

void AudioController::Release() {
  // Makes handles to this use go empty: one that stored lease 1 no longer matches once this is 2.
  ++_lease;
  PoolItem<AudioController>::Release();
  gameObject()->SetActive(false);
}

void AudioController::Update() {
  // A non-looping player that was set up but not started before its next Update also counts as
  // finished.
  if (setting && !setting->loop && !audioSource->isPlaying()) Release();
}

void AudioController::Reflect(engine::ClassBuilder<AudioController>& b) {
  b.Base<PoolItem<AudioController>>().Requires<engine::AudioSource>().Field("audioSource",
                                                                            &AudioController::audioSource);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::AudioController)
