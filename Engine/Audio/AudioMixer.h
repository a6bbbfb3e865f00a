#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Asset.h"

namespace engine {
template <class T>
class ClassBuilder;

// The content form of one group: its name, its parent's name ("" for the root) and its volume.
struct AudioMixerGroupSetting {
  std::string name;
  std::string parent;
  float volume = 0.0f;
  static void Reflect(ClassBuilder<AudioMixerGroupSetting>& b);
};

// An exposed parameter: a name that drives the volume of one group.
struct AudioMixerParameterSetting {
  std::string name;
  std::string group;
  static void Reflect(ClassBuilder<AudioMixerParameterSetting>& b);
};

// A mixer: a tree of named groups (one root, "Master" in our content) and exposed float
// parameters in decibels. A change of a parameter is applied to the sounds already playing.
class AudioMixer : public Asset {
 public:
  // Content, read by the loader; Build() turns them into the group tree.
  std::vector<AudioMixerGroupSetting> groups;
  std::vector<AudioMixerParameterSetting> exposedParameters;

  // (Re)builds the groups from the two lists. Bad content (no root or several, a duplicate
  // name, an unknown parent, a cycle, a parameter naming no group) logs an error naming the
  // mixer and keeps what can be kept. Returns false after any error.
  bool Build();

  // The groups whose path ends with `subPath` ("Music", "Master/Music"), in tree order; names
  // compare exactly. An empty sub-path gives every group. Never fails.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& allGroups() const { return groups_; }

  // Sets an exposed parameter in decibels (minus infinity is silence, values above +20 dB are
  // taken as +20) and re-applies the gains of the playing sounds. False, with an error logged,
  // for an unknown name or NaN.
  bool SetFloat(std::string_view name, float decibels);
  // The parameter's value; false when there is no such parameter.
  bool GetFloat(std::string_view name, float& decibels) const;

  static constexpr float kMaxDecibels = 20.0f;
  // 10^(dB/20); 0 for minus infinity; dB above kMaxDecibels is clamped.
  static float DecibelsToGain(float decibels);

  static void Reflect(ClassBuilder<AudioMixer>& b);

 private:
  void AfterRead() { Build(); }
  struct Parameter {
    std::string name;
    std::shared_ptr<AudioMixerGroup> group;
  };
  std::vector<std::shared_ptr<AudioMixerGroup>> groups_;  // tree order: parents before children
  std::vector<Parameter> parameters_;
};

}  // namespace engine
