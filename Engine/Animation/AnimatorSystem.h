#pragma once
#include <vector>

namespace engine {

class Animator;

// The world's enabled animators (a per-world service), advanced once per frame in the
// animation phase, in the order they were enabled.
class AnimatorSystem {
 public:
  AnimatorSystem();
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void Update(float deltaTime);

 private:
  std::vector<Animator*> animators_;
  bool dirty_ = false;
  int hookId_ = 0;
};

}  // namespace engine
