#include "Engine/Tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/TweenRef.h"

namespace engine {
namespace {
// Frame times are summed in floats: twelve frames of 1/60 s may land a hair short of 0.2 s, and
// a tween must still end on the frame its length says.
constexpr float kEndTolerance = 1e-5f;

// Process-wide, so that a reference kept from an earlier world never names a new tween.
uint64_t gNextTweenId = 1;

const std::string& CompletionWhere() {
  static const std::string where = "tween completion";
  return where;
}
const std::string& SetterWhere() {
  static const std::string where = "tween setter";
  return where;
}
}  // namespace

TweenManager::TweenManager() {
  // The floating texts start three tweens per typed character; start with room for a burst.
  tweens_.reserve(128);
  hook_ = World::current().AddHook(FrameSlot::Tweens, {this, [this] { Update(Time::deltaTime()); }});
}

TweenManager& TweenManager::Get() {
  return World::current().Service<TweenManager>();
}

TweenRef TweenManager::Start(Object* target, ObjectId owner, const glm::vec4& from, const glm::vec4& to, float duration,
                             Ease ease, Apply apply, Setter setter) {
  if (!target || !target->alive()) throw MissingReferenceError("a tween was started on a missing target");
  Tween& t = tweens_.emplace_back();
  t.id = gNextTweenId++;
  t.target = target->id();
  t.owner = owner;
  t.ease = ease;
  t.duration = duration > 0.0f ? duration : 0.0f;
  t.from = from;
  t.to = to;
  t.apply = apply;
  t.setter = std::move(setter);
  return TweenRef(t.id);
}

int TweenManager::Kill(ObjectId target) {
  if (target.generation == 0) return 0;
  int count = 0;
  for (Tween& t : tweens_) {
    if (t.dead || !(t.target == target || t.owner == target)) continue;
    // Only marked: the tween may be the one whose setter is running; the sweep after the next
    // update frees it.
    t.dead = true;
    ++count;
  }
  return count;
}

bool TweenManager::IsTweening(ObjectId target) const {
  if (target.generation == 0) return false;
  for (const Tween& t : tweens_)
    if (!t.dead && (t.target == target || t.owner == target) && Object::Resolve(t.target)) return true;
  return false;
}

int TweenManager::activeCount() const {
  int count = 0;
  for (const Tween& t : tweens_)
    if (!t.dead && Object::Resolve(t.target)) ++count;
  return count;
}

TweenManager::Tween* TweenManager::Find(uint64_t id) {
  // A reference is nearly always used right after its start, so its tween is near the back.
  for (size_t i = tweens_.size(); i-- > 0;)
    if (tweens_[i].id == id) return tweens_[i].dead ? nullptr : &tweens_[i];
  return nullptr;
}

const TweenManager::Tween* TweenManager::Find(uint64_t id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

void TweenManager::Update(float deltaTime) {
  if (updating_) return;  // a completion that drives the loop itself must not re-enter
  updating_ = true;
  if (!(deltaTime >= 0.0f)) deltaTime = 0.0f;

  // Tweens started by completions during this walk are appended past `count` and wait for the
  // next update. The vector may grow meanwhile, so no reference into it is kept across a call.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    Tween* t = &tweens_[i];
    if (t->dead) continue;
    Object* target = Object::Resolve(t->target);
    if (!target) {
      t->dead = true;
      continue;
    }
    t->elapsed += deltaTime;
    const bool ended = t->elapsed + kEndTolerance >= t->duration;
    const glm::vec4 value = ended ? t->to : t->from + (t->to - t->from) * EaseValue(t->ease, t->elapsed / t->duration);
    if (t->apply) {
      t->apply(target, value);
    } else if (t->setter) {
      // Held outside the vector while it runs, since a setter may start tweens (and grow it).
      // Not World::Guarded: wrapping this lambda in a std::function would allocate every frame.
      Setter setter = std::move(t->setter);
      bool failed = false;
      try {
        setter(value);
      } catch (const std::exception& e) {
        Log::Error(SetterWhere() + " failed: " + e.what());
        failed = true;
      } catch (...) {
        Log::Error(SetterWhere() + " failed");
        failed = true;
      }
      t = &tweens_[i];
      t->setter = std::move(setter);
      if (failed) t->dead = true;  // a setter that throws once would throw every frame
    }
    if (!ended || t->dead) continue;
    t->dead = true;
    if (!t->onComplete) continue;  // none, or its owner is gone
    OwnedCall<> done = std::move(t->onComplete);
    t->onComplete = {};
    World::Guarded(CompletionWhere(), [&done] { done(); });
  }

  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }), tweens_.end());
  updating_ = false;
}

}  // namespace engine
