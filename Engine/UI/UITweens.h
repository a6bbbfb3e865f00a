#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenRef.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Starters for tweens of canvas properties, each from where its target stands now to `to`:
//   UITweens::Fade(group, 0.0f, 0.5f, Ease::InExpo).OnComplete([this] { Release(); });
// Like Tweens' starters: the tween belongs to the component it changes, Tweens::Kill stops it,
// and a missing target throws MissingReferenceError.
class UITweens {
 public:
  // Anchored position of a canvas rectangle: both axes, or one.
  static TweenRef AnchorPos(RectTransform* target, const glm::vec2& to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef AnchorPosX(RectTransform* target, float to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef AnchorPosY(RectTransform* target, float to, float duration, Ease ease = Ease::OutQuad);
  // A group fader's alpha.
  static TweenRef Fade(CanvasGroup* target, float alpha, float duration, Ease ease = Ease::OutQuad);
  // The colour of an image or label.
  static TweenRef GraphicColor(Graphic* target, const Color& to, float duration, Ease ease = Ease::OutQuad);
};

}  // namespace engine
