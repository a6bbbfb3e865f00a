#pragma once
#include <string>

namespace engine {
template <class T>
class ClassBuilder;

// One clip of a one-dimensional blend, placed at `threshold` on the blend parameter.
struct ChildMotion {
  std::string clip;  // "" for no clip
  float threshold = 0.0f;

  int clipIndex = -1;  // resolved when the controller is read; -1 for no clip

  static void Reflect(ClassBuilder<ChildMotion>& b);
};

}  // namespace engine
