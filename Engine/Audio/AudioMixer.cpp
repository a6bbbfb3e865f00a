/*
 * Turns the flat group and parameter lists read from content into a linked tree, and answers path
 * lookups and decibel changes against it. Build() runs after the fields are read: it makes the
 * nodes, links parents, cuts cycles, orders the tree and then binds parameters, and each step
 * relies on the one before. SetFloat() writes straight into a group's volume and asks AudioSystem
 * to recompute the gains of playing voices.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {
// Splits at every slash and keeps empty parts: "A/B" gives "A" and "B", while "A/" gives "A" and
// "". The views point into the argument, so its text must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}
}  // namespace

float AudioMixer::DecibelsToGain(float decibels) {
  // For example 0 dB gives 1, -20 dB gives 0.1, and 30 dB is capped to 20 and gives 10. NaN is
  // treated as silence.
  if (std::isnan(decibels) || decibels == -INFINITY) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

bool AudioMixer::Build() {
  bool ok = true;
  // Records the failure but does not stop the build, so one pass reports several problems and the
  // usable groups survive.
  auto fail = [&](const std::string& what) {
    Log::Error("Mixer " + name() + ": " + what);
    ok = false;
  };

  // Make one node per distinct name, in content order.
  std::vector<std::shared_ptr<AudioMixerGroup>> nodes;
  std::vector<std::string> parentNames;
  std::unordered_map<std::string, AudioMixerGroup*> byName;
  for (const auto& setting : groups) {
    if (setting.name.empty()) {
      fail("a group has no name");
      continue;
    }
    if (byName.count(setting.name)) {
      fail("the group \"" + setting.name + "\" is declared twice; the first is kept");
      continue;
    }
    auto node = std::make_shared<AudioMixerGroup>();
    node->SetName(setting.name);
    node->mixer_ = this;
    // A NaN volume becomes 0 dB, which is unity gain and not silence.
    node->volume_ = std::isnan(setting.volume) ? 0.0f : std::min(setting.volume, kMaxDecibels);
    byName[setting.name] = node.get();
    nodes.push_back(node);
    parentNames.push_back(setting.parent);
  }

  // Parents are linked in a second pass, so a group may be listed before its parent.
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (parentNames[i].empty()) continue;
    auto it = byName.find(parentNames[i]);
    if (it == byName.end()) {
      fail("the group \"" + nodes[i]->name() + "\" names an unknown parent \"" + parentNames[i] +
           "\"; it is kept as a root");
      continue;
    }
    nodes[i]->parent_ = it->second;
  }
  // A cycle would make gain() and path() loop for ever: cut it where it is found.
  for (auto& node : nodes) {
    auto* slow = node.get();
    size_t steps = 0;
    // With A under B and B under A, the walk from A reaches A again and A becomes a root; B then
    // stays as its child. The step limit ends a walk that enters a loop which does not contain its
    // starting node.
    for (auto* up = node->parent_; up; up = up->parent_) {
      if (up == slow || ++steps > nodes.size()) {
        fail("the group \"" + node->name() + "\" is its own ancestor; it is kept as a root");
        node->parent_ = nullptr;
        break;
      }
    }
  }

  size_t roots = std::count_if(nodes.begin(), nodes.end(), [](auto& n) { return !n->parent_; });
  if (!nodes.empty() && roots != 1) fail("expected one root group, found " + std::to_string(roots));

  // Tree order: each root, then its children depth first, in content order.
  groups_.clear();
  // Visiting nullptr collects the roots. The recursion ends because the cycles are already cut,
  // and for the same reason it reaches each node.
  std::function<void(AudioMixerGroup*)> visit = [&](AudioMixerGroup* parent) {
    for (auto& node : nodes)
      if (node->parent_ == parent) {
        groups_.push_back(node);
        visit(node.get());
      }
  };
  visit(nullptr);

  parameters_.clear();
  for (const auto& setting : exposedParameters) {
    auto it = byName.find(setting.group);
    if (it == byName.end()) {
      fail("the parameter \"" + setting.name + "\" names an unknown group \"" + setting.group + "\"");
      continue;
    }
    // The search cannot miss: byName holds only nodes made above, and all of those are now in
    // groups_. It turns the raw pointer into the shared one that the parameter keeps.
    auto group = std::find_if(groups_.begin(), groups_.end(), [&](auto& g) { return g.get() == it->second; });
    parameters_.push_back({setting.name, *group});
  }
  return ok;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  if (subPath.empty()) return groups_;
  auto wanted = SplitPath(subPath);
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  for (const auto& group : groups_) {
    const AudioMixerGroup* g = group.get();
    bool match = true;
    // Compares from the last name upwards: for "Master/Music" the group must be "Music" and its
    // parent "Master". Running out of parents before names is a mismatch.
    for (auto part = wanted.rbegin(); part != wanted.rend(); ++part) {
      if (!g || g->name() != *part) {
        match = false;
        break;
      }
      g = g->parent();
    }
    if (match) found.push_back(group);
  }
  return found;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  if (std::isnan(decibels)) {
    Log::Error("Mixer " + this->name() + ": parameter \"" + std::string(name) + "\" cannot be NaN");
    return false;
  }
  for (auto& parameter : parameters_) {
    if (parameter.name != name) continue;
    // Minus infinity passes through the cap and is stored as it is; DecibelsToGain() turns it into
    // 0.
    parameter.group->volume_ = std::min(decibels, kMaxDecibels);
    AudioSystem::RefreshGains();
    return true;
  }
  Log::Error("Mixer " + this->name() + " has no exposed parameter \"" + std::string(name) + "\"");
  return false;
}

// Leaves `decibels` untouched when the name is unknown.
bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
  for (const auto& parameter : parameters_) {
    if (parameter.name != name) continue;
    decibels = parameter.group->volume_;
    return true;
  }
  return false;
}

void AudioMixerGroupSetting::Reflect(ClassBuilder<AudioMixerGroupSetting>& b) {
  b.Field("name", &AudioMixerGroupSetting::name)
      .Field("parent", &AudioMixerGroupSetting::parent)
      .Field("volume", &AudioMixerGroupSetting::volume);
}

void AudioMixerParameterSetting::Reflect(ClassBuilder<AudioMixerParameterSetting>& b) {
  b.Field("name", &AudioMixerParameterSetting::name).Field("group", &AudioMixerParameterSetting::group);
}

void AudioMixer::Reflect(ClassBuilder<AudioMixer>& b) {
  b.Base<Asset>()
      .Field("groups", &AudioMixer::groups)
      .Field("exposedParameters", &AudioMixer::exposedParameters)
      .AfterRead(&AudioMixer::AfterRead);
}

}  // namespace engine

ENGINE_REGISTER(engine::AudioMixerGroupSetting)
ENGINE_REGISTER(engine::AudioMixerParameterSetting)
ENGINE_REGISTER(engine::AudioMixer)
