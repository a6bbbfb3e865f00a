#pragma once
#include <cstdint>
#include <string>

namespace engine {
template <class T>
class ClassBuilder;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter of an animator controller with its starting value.
struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int32_t defaultInt = 0;
  bool defaultBool = false;

  static void Reflect(ClassBuilder<AnimatorControllerParameter>& b);
};

}  // namespace engine
