#pragma once
#include <string>
#include <vector>

#include "Engine/Animation/AnimatorState.h"
#include "Engine/Animation/AnimatorStateTransition.h"

namespace engine {
template <class T>
class ClassBuilder;

// One layer of a controller: its own state machine, entered at `defaultState` (the first state
// when empty). Transitions from any state are tried before the current state's own.
struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateTransition> anyStateTransitions;

  int defaultStateIndex = 0;  // resolved when the controller is read

  static void Reflect(ClassBuilder<AnimatorControllerLayer>& b);
};

}  // namespace engine
