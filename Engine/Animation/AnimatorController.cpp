/*
 * Checks an animator controller's content and turns the names in it into indices. Reflect
 * registers Resolve to run once the fields have been read; Resolve then walks parameters, clips
 * and layers and throws at the first thing that does not fit. The order matters: parameter and
 * clip names are proved unique before the layers look them up, and a layer's state names before
 * its transitions do.
 */
#include "Engine/Animation/AnimatorController.h"

#include <set>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Exact comparison is kept to Int: Equals on a Float parameter gives false, and Resolve then
// rejects the controller.
bool ModeFits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
    case Mode::IfNot:
      return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less:
      return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual:
      return type == Type::Int;
  }
  // Reached by a number outside the enum, such as 5, so that it fits no type.
  return false;
}

}  // namespace

// Linear search for the first match; in lists that Resolve has accepted, names are unique, so it
// is the only one.
int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view name) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

// Indices are written as the walk goes, so a throw leaves those already set in place.
void AnimatorController::Resolve() {
  // Always throws, so the code after a failed check can use the index it tested.
  auto fail = [this](const std::string& where, const std::string& what) {
    throw ContentError("animator controller '" + name() + "': " + where + ": " + what);
  };
  auto floatParameter = [&](const std::string& paramName, const std::string& where) {
    const int index = FindParameter(paramName);
    if (index < 0) fail(where, "no parameter named '" + paramName + "'");
    if (parameters[index].type != Type::Float) fail(where, "'" + paramName + "' is not a float parameter");
    return index;
  };

  std::set<std::string> seen;
  for (const auto& p : parameters) {
    if (p.name.empty()) fail("parameters", "a parameter has no name");
    if (!seen.insert(p.name).second) fail("parameters", "'" + p.name + "' is declared twice");
  }
  // Each kind of name has its own space: a clip may share a parameter's name, and two layers may
  // each have a state of the same name.
  seen.clear();
  for (const auto& c : clips) {
    if (c.name.empty()) fail("clips", "a clip has no name");
    if (!seen.insert(c.name).second) fail("clips", "'" + c.name + "' is declared twice");
    // Written as a negation so that NaN, for which the comparison is false, is rejected along with
    // 0 and negative lengths.
    if (!(c.length > 0.0f)) fail("clips/" + c.name, "a clip's length must be above 0");
  }
  if (layers.empty()) fail("layers", "a controller needs at least one layer");

  for (auto& layer : layers) {
    const std::string where = "layer '" + layer.name + "'";
    if (layer.states.empty()) fail(where, "a layer needs at least one state");
    seen.clear();
    for (auto& state : layer.states) {
      if (state.name.empty()) fail(where, "a state has no name");
      if (!seen.insert(state.name).second) fail(where, "the state '" + state.name + "' is declared twice");
    }
    auto findState = [&](const std::string& stateName) {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == stateName) return static_cast<int>(i);
      return -1;
    };
    // Looks up destinations in the current layer only, so a transition cannot lead into another
    // layer.
    auto resolveTransitions = [&](std::vector<AnimatorStateTransition>& list, const std::string& from) {
      for (auto& t : list) {
        const std::string at = from + " -> '" + t.destination + "'";
        t.destinationIndex = findState(t.destination);
        if (t.destinationIndex < 0) fail(at, "no such state");
        if (!(t.duration >= 0.0f)) fail(at, "a negative duration");
        if (t.conditions.empty() && !t.hasExitTime) fail(at, "a transition needs a condition or an exit time");
        for (auto& c : t.conditions) {
          c.parameterIndex = FindParameter(c.parameter);
          if (c.parameterIndex < 0) fail(at, "no parameter named '" + c.parameter + "'");
          if (!ModeFits(c.mode, parameters[c.parameterIndex].type))
            fail(at, "the condition on '" + c.parameter + "' does not fit the parameter's type");
        }
      }
    };

    // Index 0 exists here because a layer without states has already failed.
    layer.defaultStateIndex = layer.defaultState.empty() ? 0 : findState(layer.defaultState);
    if (layer.defaultStateIndex < 0) fail(where, "the default state '" + layer.defaultState + "' does not exist");
    resolveTransitions(layer.anyStateTransitions, where + ", any state");
    for (auto& state : layer.states) {
      const std::string at = where + ", state '" + state.name + "'";
      state.nameHash = Animator::StringToHash(state.name);
      if (!state.clip.empty() && !state.blend.empty()) fail(at, "a state has either a clip or a blend");
      // Reset first, so that resolving again after a change leaves no index from the earlier
      // content.
      state.clipIndex = -1;
      if (!state.clip.empty()) {
        state.clipIndex = FindClip(state.clip);
        if (state.clipIndex < 0) fail(at, "no clip named '" + state.clip + "'");
      }
      state.blendParameterIndex = -1;
      if (!state.blend.empty()) {
        state.blendParameterIndex = floatParameter(state.blendParameter, at);
        for (size_t i = 0; i < state.blend.size(); ++i) {
          ChildMotion& child = state.blend[i];
          child.clipIndex = child.clip.empty() ? -1 : FindClip(child.clip);
          if (!child.clip.empty() && child.clipIndex < 0) fail(at, "no clip named '" + child.clip + "'");
          // Equal thresholds fail too: with 0, 0.5, 0.5 the third entry stops here, as 0.5 > 0.5
          // is false.
          if (i > 0 && !(child.threshold > state.blend[i - 1].threshold))
            fail(at, "blend thresholds must rise from one clip to the next");
        }
      }
      state.speedParameterIndex = state.speedParameter.empty() ? -1 : floatParameter(state.speedParameter, at);
      resolveTransitions(state.transitions, at);
    }
  }
}

void AnimatorController::Reflect(ClassBuilder<AnimatorController>& b) {
  b.Base<Asset>()
      .Field("parameters", &AnimatorController::parameters)
      .Field("clips", &AnimatorController::clips)
      .Field("layers", &AnimatorController::layers)
      .AfterRead(&AnimatorController::Resolve);
}

}  // namespace engine

ENGINE_REGISTER(engine::AnimatorController)
