/*
 * Starts tweens of a Transform's local scale and position, and stops tweens by component or by
 * object. Each starter packs the current value and the end value into a vec4 and passes both to
 * Start, with a captureless lambda that writes a stepped value back. Start and StartCustom refuse
 * a missing target, then hand the tween to the current TweenManager with the id of the component's
 * game object as its owner.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/TweenManager.h"

namespace engine {
namespace {

// The cast is unchecked. It holds because the lambdas using it are handed to Start together with a
// Transform target.
Transform* AsTransform(Object* o) {
  return static_cast<Transform*>(o);
}

}  // namespace

TweenRef Tweens::Scale(Transform* target, const glm::vec3& to, float duration, Ease ease) {
  // A null target gets a zero start value, since reading localScale would dereference it; Start
  // then throws.
  return Start(target, target ? Pack(target->localScale) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale = glm::vec3(v); });
}

TweenRef Tweens::Scale(Transform* target, float to, float duration, Ease ease) {
  return Scale(target, glm::vec3(to), duration, ease);
}

TweenRef Tweens::ScaleX(Transform* target, float to, float duration, Ease ease) {
  return Start(target, target ? Pack(target->localScale.x) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale.x = v.x; });
}

TweenRef Tweens::ScaleY(Transform* target, float to, float duration, Ease ease) {
  // A single float is packed into x whichever axis it drives, so the lambda reads v.x and not v.y,
  // which stays 0. Going from 1 to 3, a linear tween at its halfway point passes (2, 0, 0, 0) and
  // sets localScale.y to 2.
  return Start(target, target ? Pack(target->localScale.y) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale.y = v.x; });
}

TweenRef Tweens::LocalMove(Transform* target, const glm::vec3& to, float duration, Ease ease) {
  return Start(target, target ? Pack(target->localPosition) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition = glm::vec3(v); });
}

TweenRef Tweens::LocalMoveX(Transform* target, float to, float duration, Ease ease) {
  return Start(target, target ? Pack(target->localPosition.x) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition.x = v.x; });
}

TweenRef Tweens::LocalMoveY(Transform* target, float to, float duration, Ease ease) {
  return Start(target, target ? Pack(target->localPosition.y) : glm::vec4(0.0f), Pack(to), duration, ease,
               [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition.y = v.x; });
}

TweenRef Tweens::Start(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                       Apply apply) {
  if (!target || !target->alive()) throw MissingReferenceError("a tween was started on a missing target");
  return TweenManager::Get().Start(target, target->gameObject()->id(), from, to, duration, ease, apply);
}

TweenRef Tweens::StartCustom(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                             std::function<void(const glm::vec4&)> set) {
  if (!target || !target->alive()) throw MissingReferenceError("a tween was started on a missing target");
  // The null apply makes the manager write through the setter instead.
  return TweenManager::Get().Start(target, target->gameObject()->id(), from, to, duration, ease, nullptr,
                                   std::move(set));
}

int Tweens::Kill(Component* target) {
  // Both a missing world and a missing manager mean that no tween can be running, so the count is
  // 0.
  if (!target || !World::exists()) return 0;
  TweenManager* m = World::current().FindService<TweenManager>();
  return m ? m->Kill(target->id()) : 0;
}

// The object's id matches the owner that Start records, so this reaches the tweens of all its
// components.
int Tweens::Kill(GameObject* target) {
  if (!target || !World::exists()) return 0;
  TweenManager* m = World::current().FindService<TweenManager>();
  return m ? m->Kill(target->id()) : 0;
}

}  // namespace engine
