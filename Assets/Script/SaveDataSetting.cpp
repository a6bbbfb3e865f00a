#include "Script/SaveDataSetting.h"

#include <cmath>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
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

// A hand-edited file can give "NaN", which the mixer refuses and the slider cannot show: back to
// full volume, as a new record has it, and said in the log. Minus infinity is silence and stays.
void MendVolume(float& decibels, std::string_view field) {
  if (!std::isnan(decibels)) return;
  decibels = 0.0f;
  engine::Log::Error("setting: " + std::string(field) + " was NaN in the file; it is now 0");
}

}  // namespace

void SaveDataSetting::InitAsNew() {
  volumeOfMusic = 0.0f;
  volumeOfSfx = 0.0f;
  vibrate = true;
  Loaded();
}

void SaveDataSetting::Loaded() {
  MendVolume(volumeOfMusic, "volumeOfMusic");
  MendVolume(volumeOfSfx, "volumeOfSfx");
  const auto& mixer = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer;
  if (mixer) {
    SetGroupVolume(*mixer, "Music", "MusicVolume", volumeOfMusic);
    SetGroupVolume(*mixer, "SoundEffect", "SoundEffectVolume", volumeOfSfx);
  }
  VibratorHelper::enable = vibrate;
}
