/*
 * Maps an Ease value to the matching tweeny curve and evaluates it between 0 and 1.
 * TweenManager::Update multiplies the result by the distance between a tween's end values, so one
 * scalar eases all four components alike. On its ending step it uses the target value directly,
 * without calling this function.
 */
#include "Engine/Tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float EaseValue(Ease ease, float t) {
  using e = tweeny::easing;
  // Always from 0 to 1: a few of tweeny's curves only hold their shape for that range.
  switch (ease) {
    case Ease::Linear:
      return e::linear.run(t, 0.0f, 1.0f);
    case Ease::InSine:
      return e::sinusoidalIn.run(t, 0.0f, 1.0f);
    case Ease::OutSine:
      return e::sinusoidalOut.run(t, 0.0f, 1.0f);
    case Ease::InOutSine:
      return e::sinusoidalInOut.run(t, 0.0f, 1.0f);
    // In curves start slowly, Out curves mirror them, and InOut joins a half-size copy of each. At
    // t = 0.5 InQuad gives 0.25 and OutQuad 0.75; InOutQuad gives 0.125 at t = 0.25.
    case Ease::InQuad:
      return e::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuad:
      return e::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuad:
      return e::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::InCubic:
      return e::cubicIn.run(t, 0.0f, 1.0f);
    case Ease::OutCubic:
      return e::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCubic:
      return e::cubicInOut.run(t, 0.0f, 1.0f);
    case Ease::InQuart:
      return e::quarticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuart:
      return e::quarticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuart:
      return e::quarticInOut.run(t, 0.0f, 1.0f);
    // Higher powers hold back longer: at t = 0.5 InQuint has reached only about 0.03.
    case Ease::InQuint:
      return e::quinticIn.run(t, 0.0f, 1.0f);
    case Ease::OutQuint:
      return e::quinticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutQuint:
      return e::quinticInOut.run(t, 0.0f, 1.0f);
    case Ease::InExpo:
      return e::exponentialIn.run(t, 0.0f, 1.0f);
    case Ease::OutExpo:
      return e::exponentialOut.run(t, 0.0f, 1.0f);
    case Ease::InOutExpo:
      return e::exponentialInOut.run(t, 0.0f, 1.0f);
    case Ease::InCirc:
      return e::circularIn.run(t, 0.0f, 1.0f);
    case Ease::OutCirc:
      return e::circularOut.run(t, 0.0f, 1.0f);
    case Ease::InOutCirc:
      return e::circularInOut.run(t, 0.0f, 1.0f);
    case Ease::InElastic:
      return e::elasticIn.run(t, 0.0f, 1.0f);
    case Ease::OutElastic:
      return e::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::InOutElastic:
      return e::elasticInOut.run(t, 0.0f, 1.0f);
    // Back curves leave 0..1, so a tweened value can briefly pass its end values.
    case Ease::InBack:
      return e::backIn.run(t, 0.0f, 1.0f);
    case Ease::OutBack:
      return e::backOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBack:
      return e::backInOut.run(t, 0.0f, 1.0f);
    case Ease::InBounce:
      return e::bounceIn.run(t, 0.0f, 1.0f);
    case Ease::OutBounce:
      return e::bounceOut.run(t, 0.0f, 1.0f);
    case Ease::InOutBounce:
      return e::bounceInOut.run(t, 0.0f, 1.0f);
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; it eases
  // linearly.
  return t;
}

}  // namespace engine
