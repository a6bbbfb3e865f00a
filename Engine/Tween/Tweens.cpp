#include "Engine/Tween/Tweens.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

TweenRef StartOn(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                 TweenManager::Apply apply) {
  if (!target || !target->alive()) throw MissingReferenceError("a tween was started on a missing target");
  return TweenManager::Get().Start(target, target->gameObject()->id(), from, to, duration, ease, apply);
}

Transform* AsTransform(Object* o) {
  return static_cast<Transform*>(o);
}
RectTransform* AsRect(Object* o) {
  return static_cast<RectTransform*>(o);
}

}  // namespace

TweenRef Tweens::Scale(Transform* target, const glm::vec3& to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localScale) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale = glm::vec3(v); });
}

TweenRef Tweens::Scale(Transform* target, float to, float duration, Ease ease) {
  return Scale(target, glm::vec3(to), duration, ease);
}

TweenRef Tweens::ScaleX(Transform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localScale.x) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale.x = v.x; });
}

TweenRef Tweens::ScaleY(Transform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localScale.y) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localScale.y = v.x; });
}

TweenRef Tweens::LocalMove(Transform* target, const glm::vec3& to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localPosition) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition = glm::vec3(v); });
}

TweenRef Tweens::LocalMoveX(Transform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localPosition.x) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition.x = v.x; });
}

TweenRef Tweens::LocalMoveY(Transform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->localPosition.y) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsTransform(o)->localPosition.y = v.x; });
}

// Through the setter, so that the rectangle's local position follows at once.
TweenRef Tweens::AnchorPos(RectTransform* target, const glm::vec2& to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->anchoredPosition) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { AsRect(o)->SetAnchoredPosition(glm::vec2(v)); });
}

TweenRef Tweens::AnchorPosX(RectTransform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->anchoredPosition.x) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) {
                   RectTransform* r = AsRect(o);
                   r->SetAnchoredPosition({v.x, r->anchoredPosition.y});
                 });
}

TweenRef Tweens::AnchorPosY(RectTransform* target, float to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->anchoredPosition.y) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) {
                   RectTransform* r = AsRect(o);
                   r->SetAnchoredPosition({r->anchoredPosition.x, v.x});
                 });
}

TweenRef Tweens::Fade(CanvasGroup* target, float alpha, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->alpha) : glm::vec4(0.0f), Pack(alpha), duration, ease,
                 [](Object* o, const glm::vec4& v) { static_cast<CanvasGroup*>(o)->alpha = v.x; });
}

TweenRef Tweens::GraphicColor(Graphic* target, const Color& to, float duration, Ease ease) {
  return StartOn(target, target ? Pack(target->color) : glm::vec4(0.0f), Pack(to), duration, ease,
                 [](Object* o, const glm::vec4& v) { static_cast<Graphic*>(o)->color = Color(v.x, v.y, v.z, v.w); });
}

TweenRef Tweens::StartCustom(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                             std::function<void(const glm::vec4&)> set) {
  if (!target || !target->alive()) throw MissingReferenceError("a tween was started on a missing target");
  return TweenManager::Get().Start(target, target->gameObject()->id(), from, to, duration, ease, nullptr,
                                   std::move(set));
}

int Tweens::Kill(Component* target) {
  if (!target || !World::exists()) return 0;
  TweenManager* m = World::current().FindService<TweenManager>();
  return m ? m->Kill(target->id()) : 0;
}

int Tweens::Kill(GameObject* target) {
  if (!target || !World::exists()) return 0;
  TweenManager* m = World::current().FindService<TweenManager>();
  return m ? m->Kill(target->id()) : 0;
}

}  // namespace engine
