/*
 * Computes a group's path and gain by walking the parent links, which must be free of cycles, and
 * resolves content keys to groups.
 */
#include "Engine/Audio/AudioMixerGroup.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Content/Resources.h"

namespace engine {

std::string AudioMixerGroup::path() const {
  std::string result = name();
  for (auto* up = parent_; up; up = up->parent_) result = up->name() + "/" + result;
  return result;
}

float AudioMixerGroup::gain() const {
  float gain = 1.0f;
  // Decibels add up along the chain, so gains multiply: -20 dB under -20 dB gives 0.01.
  for (auto* group = this; group; group = group->parent_) gain *= AudioMixer::DecibelsToGain(group->volume_);
  return gain;
}

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::FindByKey(const std::string& key) {
  // Only the first slash separates the mixer: "Mix/Master/Music" loads "Mix" and looks up
  // "Master/Music".
  const size_t slash = key.find('/');
  if (slash == std::string::npos || slash == 0 || slash + 1 == key.size()) return nullptr;
  auto mixer = Resources::Load<AudioMixer>(key.substr(0, slash));
  if (!mixer) return nullptr;
  auto groups = mixer->FindMatchingGroups(std::string_view(key).substr(slash + 1));
  if (groups.empty()) return nullptr;
  // Whoever holds the group keeps its mixer (parent groups, parameters) alive too.
  auto group = groups.front();
  // The deleter frees nothing; its captures hold the two owners. Pointers from separate lookups
  // still compare equal, since they share the address.
  return std::shared_ptr<AudioMixerGroup>(group.get(), [mixer, group](AudioMixerGroup*) {});
}

namespace {
const bool kRegistered = [] {
  AssetDatabase::RegisterKeyResolver(
      [](const std::string& key) { return std::static_pointer_cast<Asset>(AudioMixerGroup::FindByKey(key)); });
  return true;
}();
}  // namespace

}  // namespace engine
