#include "Script/SaveDataSetting.h"

#include <string_view>

#include "Runtime/Core/CoreController.h"
#include "UI/Common/Script/VibratorHelper.h"

ENGINE_REGISTER(SaveDataSetting)

namespace {

// Every group of that name drives the parameter on the mixer that owns it.
void SetGroupVolume(const engine::AudioMixer& mixer, std::string_view group, std::string_view parameter,
                    float decibels) {
  for (const auto& match : mixer.FindMatchingGroups(group))
    if (engine::AudioMixer* owner = match->audioMixer()) owner->SetFloat(parameter, decibels);
}

}  // namespace

void SaveDataSetting::InitAsNew() {
  volumeOfMusic = 0.0f;
  volumeOfSfx = 0.0f;
  vibrate = true;
  Loaded();
}

void SaveDataSetting::Loaded() {
  const auto& mixer = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer;
  if (mixer) {
    SetGroupVolume(*mixer, "Music", "MusicVolume", volumeOfMusic);
    SetGroupVolume(*mixer, "SoundEffect", "SoundEffectVolume", volumeOfSfx);
  }
  VibratorHelper::enable = vibrate;
}
