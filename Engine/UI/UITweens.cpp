/*
 * Starts tweens on canvas components by giving Tweens::Start the target, its present value and the
 * end value, both packed into a vec4, and a callback that unpacks each step and writes it back.
 * Positions go through SetAnchoredPosition, while alpha and colour are written straight to their
 * fields. The start value is read when the starter is called.
 */
#include "Engine/UI/UITweens.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

// The cast is unchecked: it relies on each callback getting back the RectTransform its starter
// passed in.
RectTransform* AsRect(Object* o) {
  return static_cast<RectTransform*>(o);
}

}  // namespace

// Through the setter, so that the rectangle's local position follows at once.
TweenRef UITweens::AnchorPos(RectTransform* target, const glm::vec2& to, float duration, Ease ease) {
  // Arguments are evaluated before Start runs, so a null target must not be dereferenced here; the
  // zero vector only fills the slot.
  return Tweens::Start(target, target ? Tweens::Pack(target->anchoredPosition) : glm::vec4(0.0f), Tweens::Pack(to),
                       duration, ease,
                       [](Object* o, const glm::vec4& v) { AsRect(o)->SetAnchoredPosition(glm::vec2(v)); });
}

TweenRef UITweens::AnchorPosX(RectTransform* target, float to, float duration, Ease ease) {
  return Tweens::Start(target, target ? Tweens::Pack(target->anchoredPosition.x) : glm::vec4(0.0f), Tweens::Pack(to),
                       duration, ease, [](Object* o, const glm::vec4& v) {
                         RectTransform* r = AsRect(o);
                         // The other axis is read afresh at each step, so X and Y tweens can share
                         // a rectangle: at (3, 7) with v.x = 5 this sets (5, 7).
                         r->SetAnchoredPosition({v.x, r->anchoredPosition.y});
                       });
}

TweenRef UITweens::AnchorPosY(RectTransform* target, float to, float duration, Ease ease) {
  return Tweens::Start(target, target ? Tweens::Pack(target->anchoredPosition.y) : glm::vec4(0.0f), Tweens::Pack(to),
                       duration, ease, [](Object* o, const glm::vec4& v) {
                         RectTransform* r = AsRect(o);
                         // A single float travels in the first component, so the new y arrives in
                         // v.x.
                         r->SetAnchoredPosition({r->anchoredPosition.x, v.x});
                       });
}

TweenRef UITweens::Fade(CanvasGroup* target, float alpha, float duration, Ease ease) {
  return Tweens::Start(target, target ? Tweens::Pack(target->alpha) : glm::vec4(0.0f), Tweens::Pack(alpha), duration,
                       ease, [](Object* o, const glm::vec4& v) { static_cast<CanvasGroup*>(o)->alpha = v.x; });
}

TweenRef UITweens::GraphicColor(Graphic* target, const Color& to, float duration, Ease ease) {
  return Tweens::Start(
      target, target ? Tweens::Pack(target->color) : glm::vec4(0.0f), Tweens::Pack(to), duration, ease,
      [](Object* o, const glm::vec4& v) { static_cast<Graphic*>(o)->color = Color(v.x, v.y, v.z, v.w); });
}

}  // namespace engine
