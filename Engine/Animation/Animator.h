#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatorClipInfo.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Core/Component.h"

namespace engine {

// Runs an animator controller on its object: parameters set by game code, and per layer a
// current state that advances and follows its transitions once per frame, in the engine's
// animation phase (after LateUpdate). A transition fires when its conditions hold (and its exit
// time has come); triggers it tests are then reset, so a trigger serves one transition. While a
// transition cross-fades, its source stays the current state; the destination becomes current
// when the duration has run out.
class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1.0f;

  // A fixed 32-bit hash of a name (FNV-1a), the same on every run and every machine.
  static int32_t StringToHash(std::string_view name);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The current state's clips with their weights, in the motion's order; clips of no weight are
  // left out. The list is the layer's own buffer, valid until the next call for that layer.
  const std::vector<AnimatorClipInfo>& GetCurrentAnimatorClipInfo(int layer) const;
  bool IsInTransition(int layer) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Parameters. A name the controller does not have, or of another type, is logged once per
  // name and otherwise ignored; getters then give 0 / false.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int32_t value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int32_t GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // bools and triggers

  // Jumps a layer to a state at a normalized time, dropping any transition in progress.
  void Play(std::string_view stateName, int layer, float normalizedTime = 0.0f);
  // Starts again from the controller's defaults (done on waking; again after changing the
  // controller).
  void Rebind();
  // Advances every layer by `deltaTime` seconds (the animation phase calls it).
  void Advance(float deltaTime);

  static void Reflect(ClassBuilder<Animator>& b);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    float f = 0.0f;
    int32_t i = 0;
    bool b = false;
  };
  struct Layer {
    int state = 0;
    float normalizedTime = 0.0f;
    int next = -1;  // destination of the running transition
    float nextTime = 0.0f;
    float elapsed = 0.0f;
    float duration = 0.0f;
    float weight = 1.0f;
    std::vector<AnimatorClipInfo> clipInfo;
  };

  const AnimatorControllerLayer& LayerData(int layer) const;
  const Layer& Run(int layer) const;
  int Parameter(std::string_view name, AnimatorControllerParameterType type, bool trigger) const;
  float MotionLength(const AnimatorState& state) const;
  float SpeedMultiplier(const AnimatorState& state) const;
  // Calls visit(clip or null, weight) for each clip of the state's motion with a weight above 0.
  template <class F>
  void ForEachClip(const AnimatorState& state, F&& visit) const;
  bool Holds(const AnimatorCondition& c) const;
  bool Fires(const AnimatorStateTransition& t, float before, float after) const;
  void Enter(Layer& run, const AnimatorStateTransition& t);
  void AdvanceLayer(int index, float deltaTime);

  std::vector<Value> values_;
  mutable std::vector<Layer> layers_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
