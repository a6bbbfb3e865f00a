#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"

namespace engine {

class AudioMixer;

// One group of a mixer's tree. A sound routed to a group is scaled by the gain of the group and
// of every group above it, up to the master.
class AudioMixerGroup : public Asset {
 public:
  AudioMixer* audioMixer() const { return mixer_; }
  AudioMixerGroup* parent() const { return parent_; }
  // "Master/Music": the names from the root down to this group.
  std::string path() const;
  // This group's own volume in decibels (an exposed parameter may drive it).
  float volume() const { return volume_; }
  // Linear gain of this group times that of every group above it; 0 when any is silent.
  float gain() const;

  // The group named by a content key "<mixer resource>/<group path>", e.g. "QuilmarMixer/Music"
  // or "QuilmarMixer/Master/Music"; nullptr when there is no such mixer or group. Content
  // references to groups resolve through this.
  static std::shared_ptr<AudioMixerGroup> FindByKey(const std::string& key);

 private:
  friend class AudioMixer;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volume_ = 0.0f;
};

}  // namespace engine
