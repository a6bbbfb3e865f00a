#pragma once
#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Asset.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// A sound preset: what to play and how. Played by key from the asset catalogue, or held by
// reference (the button voicers).
class AudioClipSetting : public engine::Asset {
 public:
  std::shared_ptr<engine::AudioClip> audioClip;
  // Only its name counts: the player routes to the framework mixer's group of that name.
  std::shared_ptr<engine::AudioMixerGroup> group;
  bool loop = false;
  float volume = 1.0f;
  bool spatialize = false;

  static void Reflect(engine::ClassBuilder<AudioClipSetting>& b);
};

}  // namespace Quilmar
