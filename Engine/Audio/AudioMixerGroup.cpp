#include "Engine/Audio/AudioMixerGroup.h"

#include "Engine/Audio/AudioMixer.h"

namespace engine {

std::string AudioMixerGroup::path() const {
  std::string result = name();
  for (auto* up = parent_; up; up = up->parent_) result = up->name() + "/" + result;
  return result;
}

float AudioMixerGroup::gain() const {
  float gain = 1.0f;
  for (auto* group = this; group; group = group->parent_) gain *= AudioMixer::DecibelsToGain(group->volume_);
  return gain;
}

}  // namespace engine
