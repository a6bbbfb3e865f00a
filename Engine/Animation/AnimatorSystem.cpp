/*
 * Keeps the list of animators that Add and Remove maintain and, through a hook on the world's
 * frame, advances them with the frame's delta time.
 */
#include "Engine/Animation/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace engine {

AnimatorSystem::AnimatorSystem() {
  hook_ = World::current().AddHook(FrameSlot::Animators, {this, [this] { Update(Time::deltaTime()); }});
}

void AnimatorSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

// Nulling the slot instead of erasing it keeps the indices right when an animator is removed
// during Update.
void AnimatorSystem::Remove(Animator* animator) {
  auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  *it = nullptr;
  dirty_ = true;
}

void AnimatorSystem::Update(float deltaTime) {
  // Animators added during the loop land past this count and wait for the next Update.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a) continue;
    // One animator's exception is logged and the rest still advance.
    try {
      a->Advance(deltaTime);
    } catch (const std::exception& e) {
      Log::Error("Animator on '" + a->gameObject()->path() + "' failed: " + e.what());
    }
  }
  if (dirty_) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
    dirty_ = false;
  }
}

}  // namespace engine
