#pragma once
#include "Engine/Reflection/ClassBuilder.h"
#include "Runtime/Common/SaveData.h"

// The player's settings, saved as the file "setting". Volumes are decibels as the mixer takes
// them (0 is full volume, minus infinity silence, written "-Infinity").
class SaveDataSetting : public Quilmar::ISaveData {
 public:
  float volumeOfMusic = 0.0f;
  float volumeOfSfx = 0.0f;
  bool vibrate = true;

  // Full volumes, vibration on, and applied at once.
  void InitAsNew() override;
  // Applies the settings: the mixer's "MusicVolume" and "SoundEffectVolume" and the vibration
  // switch; a volume that is NaN becomes 0 first, with an error. Needs the core object's audio
  // manager.
  void Loaded() override;
  void Sync(Quilmar::ISaveData&) override {}

  static void Reflect(engine::ClassBuilder<SaveDataSetting>& b) {
    b.Field("volumeOfMusic", &SaveDataSetting::volumeOfMusic)
        .Field("volumeOfSfx", &SaveDataSetting::volumeOfSfx)
        .Field("vibrate", &SaveDataSetting::vibrate);
  }
};
