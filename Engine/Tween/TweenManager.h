#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/OwnedCall.h"
#include "Engine/Core/Signal.h"
#include "Engine/Tween/Ease.h"

namespace engine {

class TweenRef;

// The world's running tweens (a per-world service: World::current().Service<TweenManager>()).
// It advances them once per frame in the Tween phase, after Update and before LateUpdate.
//
// Contracts:
// - A tween belongs to a target (a component or an object) and to that target's object, and
//   stops silently, without its completion, once the target is destroyed. A completion with an
//   owner of its own (TweenRef::OnComplete) is skipped once that owner is destroyed.
// - The start value is whatever the caller passes, read by the starter when the tween starts.
// - A completion never runs inside the call that started the tween: the earliest is the next
//   update, where a zero-length tween ends. The last update writes the end value exactly.
// - Tweens started during an update (from a completion) first advance at the next update.
// - A completion that throws is logged and the other tweens carry on; so does a setter, whose
//   tween then stops. Completions and setters may start and kill tweens.
// - Storage is reused: once warm, starting and ending tweens allocates nothing (callbacks small
//   enough for std::function's inline buffer, such as a lambda holding a pointer, included).
class TweenManager {
 public:
  // Writes a value to the target; `value` holds as many components as the tween animates.
  using Apply = void (*)(Object* target, const glm::vec4& value);
  using Setter = std::function<void(const glm::vec4& value)>;

  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current world's manager.
  static TweenManager& Get();

  // Starts a tween of `target` from `from` to `to`, written each update through `apply` (or
  // `setter` when apply is null). `owner` is the object the target sits on (the target itself
  // when it is an object). Throws MissingReferenceError when the target is absent.
  TweenRef Start(Object* target, ObjectId owner, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                 Apply apply, Setter setter = nullptr);

  // Stops every tween whose target or whose target's object is `target`, where it stands and
  // without completing. Returns how many stopped.
  int Kill(ObjectId target);
  bool IsTweening(ObjectId target) const;
  // Tweens still running.
  int activeCount() const;

  // Advances every tween by `deltaTime` seconds; the frame hook calls it with Time::deltaTime().
  void Update(float deltaTime);

 private:
  friend class TweenRef;
  struct Tween {
    uint64_t id = 0;
    ObjectId target;
    ObjectId owner;
    Ease ease = Ease::Linear;
    float duration = 0.0f;
    float elapsed = 0.0f;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    Apply apply = nullptr;
    Setter setter;
    OwnedCall<> onComplete;  // skipped once its owner is gone
    bool dead = false;
  };

  Tween* Find(uint64_t id);
  const Tween* Find(uint64_t id) const;

  // In start order, so that of two tweens of one value the later one writes last.
  std::vector<Tween> tweens_;
  uint64_t nextId_ = 1;
  bool updating_ = false;
  Signal<>::Token hook_;  // its place in the frame
};

}  // namespace engine
