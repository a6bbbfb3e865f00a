#pragma once
#include <cstdint>
#include <functional>

namespace engine {

class TweenManager;

// A small reference to one started tween, to attach its completion:
//   UITweens::Fade(group, 0.0f, 0.5f, Ease::InExpo).OnComplete([this] { Release(); });
// It goes quietly empty once the tween has ended or was killed; on an empty reference every
// call does nothing.
class TweenRef {
 public:
  TweenRef() = default;

  // Runs `fn` once when the tween reaches its end (never when it is killed or its target goes).
  // Replaces an earlier completion.
  TweenRef& OnComplete(std::function<void()> fn);
  // True while the tween runs.
  bool active() const;
  // Stops this tween where it stands, without completing.
  void Kill();

  uint64_t id() const { return id_; }

 private:
  friend class TweenManager;
  explicit TweenRef(uint64_t id) : id_(id) {}
  TweenManager* Manager() const;
  uint64_t id_ = 0;
};

}  // namespace engine
