#pragma once
#include <string>

namespace engine {
template <class T>
class ClassBuilder;

// If/IfNot test a bool or a trigger; Greater/Less a float or an int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test of a transition on a parameter.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;

  int parameterIndex = -1;  // resolved when the controller is read

  static void Reflect(ClassBuilder<AnimatorCondition>& b);
};

}  // namespace engine
