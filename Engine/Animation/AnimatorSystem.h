#pragma once
#include <vector>

#include "Engine/Core/Signal.h"

namespace engine {

class Animator;

// The world's enabled animators (a per-world service), advanced once per frame in the
// animation phase, in the order they were enabled.
class AnimatorSystem {
 public:
  AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Update(float deltaTime);

 private:
  std::vector<Animator*> animators_;
  bool dirty_ = false;
  Signal<>::Token hook_;  // its place in the frame
};

}  // namespace engine
