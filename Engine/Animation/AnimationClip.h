#pragma once
#include <string>

namespace engine {
template <class T>
class ClassBuilder;

// A clip as the animator sees it: a name, a length and whether it loops. What the clip moves is
// played elsewhere (a skeleton animation of the same name).
struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds
  bool isLooping = false;

  static void Reflect(ClassBuilder<AnimationClip>& b);
};

}  // namespace engine
