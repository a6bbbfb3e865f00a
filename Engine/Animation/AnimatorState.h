#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorStateTransition.h"
#include "Engine/Animation/ChildMotion.h"

namespace engine {
template <class T>
class ClassBuilder;

// A state of a layer. Its motion is one clip (`clip`), a one-dimensional blend of `blend` over
// the float `blendParameter`, or nothing (both empty).
struct AnimatorState {
  std::string name;
  std::string clip;
  std::string blendParameter;
  std::vector<ChildMotion> blend;  // ascending thresholds
  float speed = 1.0f;
  std::string speedParameter;  // a float that multiplies `speed`; "" for none
  std::vector<AnimatorStateTransition> transitions;

  // Resolved when the controller is read.
  int32_t nameHash = 0;
  int clipIndex = -1;
  int blendParameterIndex = -1;
  int speedParameterIndex = -1;

  static void Reflect(ClassBuilder<AnimatorState>& b);
};

}  // namespace engine
