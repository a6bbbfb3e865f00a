#pragma once
#include <cstdint>
#include <functional>

#include "Engine/Core/OwnedCall.h"

namespace engine {

class TweenManager;

// A small reference to one started tween, to attach its completion:
//   UITweens::Fade(group, 0.0f, 0.5f, Ease::InExpo).OnComplete([this] { Release(); });
// It goes quietly empty once the tween has ended or was killed; on an empty reference every
// call does nothing. It is valid for as long as the tween runs.
class TweenRef {
 public:
  TweenRef() = default;

  // Runs `fn` once when the tween reaches its end: never when it is killed or its target goes.
  // The completion belongs to the target; one that works on another object names that object
  // as its owner and is skipped if the owner is destroyed first. Replaces an earlier completion.
  TweenRef& OnComplete(std::function<void()> fn);
  TweenRef& OnComplete(const Object* owner, std::function<void()> fn);
  //   Tweens::Fade(fader, 1.0f, 0.2f, Ease::OutBack).OnComplete(this, &UIWindow::_AfterShow);
  template <class T>
  TweenRef& OnComplete(T* owner, void (T::*method)()) {
    return Attach(OwnedCall<>(owner, method));
  }
  // True while the tween runs.
  bool active() const;
  // Stops this tween where it stands, without completing.
  void Kill();

  uint64_t id() const { return id_; }

 private:
  friend class TweenManager;
  explicit TweenRef(uint64_t id) : id_(id) {}
  TweenRef& Attach(OwnedCall<> completion);
  TweenManager* Manager() const;
  uint64_t id_ = 0;
};

}  // namespace engine
