#pragma once
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorCondition.h"

namespace engine {
template <class T>
class ClassBuilder;

// A way out of a state (or out of any state of a layer) into `destination`. It fires when all
// its conditions hold and, with an exit time, once the state's normalized time reaches
// `exitTime` (below 1: each loop as it passes that fraction; from 1 on: from then on).
struct AnimatorStateTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // seconds of cross-fade, during which the source stays current
  float offset = 0.0f;    // normalized time the destination starts at
  // Only for transitions from any state: whether it may fire while the destination is current.
  bool canTransitionToSelf = true;

  int destinationIndex = -1;  // resolved when the controller is read

  static void Reflect(ClassBuilder<AnimatorStateTransition>& b);
};

}  // namespace engine
