/*
 * Runs a controller's state machine on each layer, with parameter values shared by all layers.
 * Rebind loads the default parameters and states; it comes first, since the other methods index
 * what it fills. The parameter setters store values that Advance reads when it moves each layer's
 * time and looks for a transition that fires. While enabled, the animator is listed with the
 * world's AnimatorSystem.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Animation/AnimatorSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {
using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;
}  // namespace

// 32-bit FNV-1a over the name's bytes. Reading them as unsigned char keeps bytes from 128 up from
// being sign-extended before the XOR, and the multiplication wraps by design. The result may be
// negative.
int32_t Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int32_t>(h);
}

void Animator::Awake() {
  Rebind();
}

void Animator::OnEnable() {
  World::current().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  if (auto* system = World::current().FindService<AnimatorSystem>()) system->Remove(this);
}

void Animator::Rebind() {
  values_.clear();
  layers_.clear();
  const AnimatorController* c = runtimeAnimatorController.get();
  if (!c) return;
  // values_ runs parallel to the controller's parameters, so one index serves both.
  for (const auto& p : c->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& l : c->layers) {
    Layer run;
    run.state = l.defaultStateIndex;
    // The first layer runs at full weight whatever its data says; SetLayerWeight leaves it alone
    // too.
    run.weight = layers_.empty() ? 1.0f : l.defaultWeight;
    layers_.push_back(std::move(run));
  }
}

const AnimatorControllerLayer& Animator::LayerData(int layer) const {
  return runtimeAnimatorController->layers[static_cast<size_t>(layer)];
}

const Animator::Layer& Animator::Run(int layer) const {
  if (layer < 0 || layer >= layerCount())
    throw std::out_of_range("animator on '" + gameObject()->path() + "' has no layer " + std::to_string(layer));
  return layers_[static_cast<size_t>(layer)];
}

// Visits the clips a state plays, with their weights: its single clip at 1, or the one or two
// blend children around the parameter's value. Thresholds must ascend. With thresholds 0, 2, 6 and
// value 3, the second child gets 0.75 and the third 0.25. Values at or beyond an end take that
// end's child alone. A child without a clip is visited as nullptr.
template <class F>
void Animator::ForEachClip(const AnimatorState& state, F&& visit) const {
  const auto& clips = runtimeAnimatorController->clips;
  if (state.clipIndex >= 0) return visit(&clips[state.clipIndex], 1.0f);
  if (state.blend.empty()) return;
  auto add = [&](const ChildMotion& child, float weight) {
    if (weight > 0.0f) visit(child.clipIndex >= 0 ? &clips[child.clipIndex] : nullptr, weight);
  };
  const float v = values_[state.blendParameterIndex].f;
  const auto& blend = state.blend;
  if (!(v > blend.front().threshold)) return add(blend.front(), 1.0f);
  if (!(v < blend.back().threshold)) return add(blend.back(), 1.0f);
  for (size_t i = 0; i + 1 < blend.size(); ++i) {
    if (v > blend[i + 1].threshold) continue;
    // The value is above blend[i] and at most blend[i + 1] here, so the divisor is positive even
    // where other neighbours share a threshold.
    const float t = (v - blend[i].threshold) / (blend[i + 1].threshold - blend[i].threshold);
    add(blend[i], 1.0f - t);
    add(blend[i + 1], t);
    return;
  }
}

// Weighted mean over the clips present: 1 s at 0.75 and 2 s at 0.25 give 1.25 s. Children without
// a clip count in neither sum; with no clip at all, 1 gives AdvanceLayer a usable divisor.
float Animator::MotionLength(const AnimatorState& state) const {
  float length = 0.0f, weight = 0.0f;
  ForEachClip(state, [&](const AnimationClip* clip, float w) {
    if (!clip) return;
    length += clip->length * w;
    weight += w;
  });
  return weight > 0.0f ? length / weight : 1.0f;
}

float Animator::SpeedMultiplier(const AnimatorState& state) const {
  return state.speedParameterIndex >= 0 ? values_[state.speedParameterIndex].f : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const Layer& run = Run(layer);
  const AnimatorState& state = LayerData(layer).states[run.state];
  AnimatorStateInfo info;
  info.shortNameHash = state.nameHash;
  info.speed = state.speed;
  info.speedMultiplier = SpeedMultiplier(state);
  info.normalizedTime = run.normalizedTime;
  info.length = MotionLength(state);
  info.loop = state.clipIndex >= 0 && runtimeAnimatorController->clips[state.clipIndex].isLooping;
  // A blend loops unless one of its children has a clip that does not, whatever the current
  // weights.
  if (!state.blend.empty()) {
    info.loop = true;
    for (const auto& child : state.blend)
      if (child.clipIndex >= 0 && !runtimeAnimatorController->clips[child.clipIndex].isLooping) info.loop = false;
  }
  return info;
}

// The returned list is the layer's own buffer: the next call for the same layer refills it and
// Rebind destroys it, so copy what must last. Clips in it may be null.
const std::vector<AnimatorClipInfo>& Animator::GetCurrentAnimatorClipInfo(int layer) const {
  Run(layer);
  Layer& run = layers_[static_cast<size_t>(layer)];
  run.clipInfo.clear();
  ForEachClip(LayerData(layer).states[run.state], [&](const AnimationClip* clip, float weight) {
    run.clipInfo.push_back({clip, weight});
  });
  return run.clipInfo;
}

bool Animator::IsInTransition(int layer) const {
  return Run(layer).next >= 0;
}

float Animator::GetLayerWeight(int layer) const {
  return Run(layer).weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // Called only for its range check, which throws on a bad layer.
  Run(layer);
  if (layer > 0) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Returns the parameter's index, or -1 if it is missing or of another type; setters then do
// nothing and getters give zero or false. The trigger flag lets GetBool read triggers too. Each
// name is logged once per animator, so a call repeated every frame does not flood the log.
int Animator::Parameter(std::string_view name, Type type, bool trigger) const {
  const AnimatorController* c = runtimeAnimatorController.get();
  const int index = c ? c->FindParameter(name) : -1;
  bool fits = index >= 0;
  if (fits) {
    const Type actual = c->parameters[index].type;
    fits = trigger ? (actual == Type::Bool || actual == Type::Trigger) : actual == type;
  }
  if (fits) return index;
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.emplace_back(name);
    const std::string where = gameObject() ? " on '" + gameObject()->path() + "'" : "";
    Log::Error("Animator" + where + ": " +
               (index < 0 ? "no parameter named '" : "the parameter is of another type: '") + std::string(name) + "'");
  }
  return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, Type::Float, false); i >= 0) values_[i].f = value;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
  if (int i = Parameter(name, Type::Int, false); i >= 0) values_[i].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, Type::Bool, false); i >= 0) values_[i].b = value;
}
void Animator::SetTrigger(std::string_view name) {
  // A trigger is a stored bool that stays set until a transition conditioned on it starts, or
  // ResetTrigger clears it.
  if (int i = Parameter(name, Type::Trigger, false); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, Type::Trigger, false); i >= 0) values_[i].b = false;
}
float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, Type::Float, false);
  return i >= 0 ? values_[i].f : 0.0f;
}
int32_t Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, Type::Int, false);
  return i >= 0 ? values_[i].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, Type::Bool, true);
  return i >= 0 && values_[i].b;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Run(layer);
  const auto& states = LayerData(layer).states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name != stateName) continue;
    Layer& run = layers_[layer];
    run.state = static_cast<int>(i);
    run.normalizedTime = normalizedTime;
    run.next = -1;
    return;
  }
  Log::Error("Animator on '" + gameObject()->path() + "': layer " + std::to_string(layer) + " has no state '" +
             std::string(stateName) + "'");
}

bool Animator::Holds(const AnimatorCondition& c) const {
  const Value& v = values_[c.parameterIndex];
  const bool isInt = runtimeAnimatorController->parameters[c.parameterIndex].type == Type::Int;
  switch (c.mode) {
    case Mode::If:
      return v.b;
    case Mode::IfNot:
      return !v.b;
    case Mode::Greater:
      return isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
    case Mode::Less:
      return isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
    case Mode::Equals:
      // The threshold is a float, so it is rounded first: 2.6 compares as 3.
      return v.i == static_cast<int32_t>(std::lround(c.threshold));
    case Mode::NotEqual:
      return v.i != static_cast<int32_t>(std::lround(c.threshold));
  }
  return false;
}

bool Animator::Fires(const AnimatorStateTransition& t, float before, float after) const {
  if (t.hasExitTime) {
    if (t.exitTime >= 1.0f) {
      if (after < t.exitTime) return false;
    } else {
      // Each loop, as the time passes the fraction.
      const float loops = std::floor(after - t.exitTime);
      if (loops < 0.0f || !(t.exitTime + loops > before)) return false;
    }
  }
  for (const auto& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

void Animator::Enter(Layer& run, const AnimatorStateTransition& t) {
  // Triggers are used up as the transition starts. Layers share the values and advance in index
  // order, so a later layer no longer sees a trigger that an earlier one consumed.
  for (const auto& c : t.conditions)
    if (runtimeAnimatorController->parameters[c.parameterIndex].type == Type::Trigger)
      values_[c.parameterIndex].b = false;
  if (t.duration > 0.0f) {
    run.next = t.destinationIndex;
    run.nextTime = t.offset;
    run.elapsed = 0.0f;
    run.duration = t.duration;
    return;
  }
  run.state = t.destinationIndex;
  run.normalizedTime = t.offset;
  run.next = -1;
}

void Animator::AdvanceLayer(int index, float dt) {
  const AnimatorControllerLayer& data = LayerData(index);
  Layer& run = layers_[index];
  const AnimatorState& state = data.states[run.state];
  const float before = run.normalizedTime;
  // Time is counted in motion lengths and not wrapped, since Fires needs the whole loops: 0.1 s at
  // speed 2 over a 4 s motion adds 0.05.
  run.normalizedTime += dt * state.speed * SpeedMultiplier(state) / MotionLength(state);
  if (run.next >= 0) {
    const AnimatorState& next = data.states[run.next];
    run.nextTime += dt * next.speed * SpeedMultiplier(next) / MotionLength(next);
    run.elapsed += dt;
    if (run.elapsed >= run.duration) {
      run.state = run.next;
      run.normalizedTime = run.nextTime;
      run.next = -1;
    }
    // A running transition is not interrupted from here, and the new state's own transitions are
    // first tested on the step after it ends.
    return;
  }
  // Any-state transitions come before the state's own; in each list the first that fires wins, so
  // their order is their priority.
  for (const auto& t : data.anyStateTransitions) {
    if (!t.canTransitionToSelf && t.destinationIndex == run.state) continue;
    if (Fires(t, before, run.normalizedTime)) return Enter(run, t);
  }
  for (const auto& t : state.transitions)
    if (Fires(t, before, run.normalizedTime)) return Enter(run, t);
}

void Animator::Advance(float deltaTime) {
  if (!runtimeAnimatorController) return;
  // The animator's speed scales transitions too. At speed 0 time stands still, yet transitions
  // without an exit time can still start.
  const float dt = deltaTime * speed;
  for (int i = 0; i < layerCount(); ++i) AdvanceLayer(i, dt);
}

void Animator::Reflect(ClassBuilder<Animator>& b) {
  b.Base<Component>()
      .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
      .Field("speed", &Animator::speed);
}

}  // namespace engine

ENGINE_REGISTER(engine::Animator)
