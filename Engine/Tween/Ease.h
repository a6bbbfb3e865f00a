#pragma once
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

// Easing curves of tweens, named as the editor names them. Every curve is tweeny's; the back
// curves use tweeny's default overshoot.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress for the linear progress `t` in [0, 1]: 0 at the start, 1 at the end, and
// outside that range where the curve overshoots (the back and elastic curves).
float EaseValue(Ease ease, float t);

}  // namespace engine

// Names for content (a window template's easing fields); visible wherever the type is reflected.
ENGINE_ENUM(engine::Ease, false, {"Linear", 0}, {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3}, {"InQuad", 4},
            {"OutQuad", 5}, {"InOutQuad", 6}, {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9}, {"InQuart", 10},
            {"OutQuart", 11}, {"InOutQuart", 12}, {"InQuint", 13}, {"OutQuint", 14}, {"InOutQuint", 15}, {"InExpo", 16},
            {"OutExpo", 17}, {"InOutExpo", 18}, {"InCirc", 19}, {"OutCirc", 20}, {"InOutCirc", 21}, {"InElastic", 22},
            {"OutElastic", 23}, {"InOutElastic", 24}, {"InBack", 25}, {"OutBack", 26}, {"InOutBack", 27},
            {"InBounce", 28}, {"OutBounce", 29}, {"InOutBounce", 30})
