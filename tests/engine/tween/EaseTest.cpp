/*
 * Compares EaseValue with tweeny's own curves, with values worked by hand, and with the shapes and
 * end points that callers depend on. The tests share no state, and t runs from 0 to 1.
 */
#include <gtest/gtest.h>
#include <tweeny/easing.h>

#include "Engine/Tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

TEST(EaseTest, CurvesAreTweenysOwn) {
  using e = tweeny::easing;
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, written by hand here instead of being taken from
  // tweeny.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::OutBack, 0.5f, e::backOut.run(0.5f, 0.0f, 1.0f)},
      {Ease::InBack, 0.3f, e::backIn.run(0.3f, 0.0f, 1.0f)},
      {Ease::OutExpo, 0.2f, e::exponentialOut.run(0.2f, 0.0f, 1.0f)},
      {Ease::InExpo, 0.7f, e::exponentialIn.run(0.7f, 0.0f, 1.0f)},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutBounce, 0.6f, e::bounceOut.run(0.6f, 0.0f, 1.0f)},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.expected) << "ease " << int(c.ease) << " at " << c.t;
}

TEST(EaseTest, ShapesTheWindowsAndFloatingTextsRelyOn) {
  EXPECT_LT(EaseValue(Ease::InExpo, 0.3f), 0.01f) << "exponential-in starts slow";
  EXPECT_GT(EaseValue(Ease::OutExpo, 0.3f), 0.85f) << "exponential-out starts fast";
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f), 1.0f) << "back-out runs past the end";
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "back-in first pulls back";
  EXPECT_NEAR(EaseValue(Ease::OutBack, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.0f), 0.0f, 1e-6f);
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
  // Walks the enumerators as integers, so Linear and InOutBounce must stay first and last with no
  // gaps between them; a curve placed outside that range would go unchecked.
  for (int i = int(Ease::Linear); i <= int(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 2e-3f) << "ease " << i;  // tweeny's expo curves miss by 2^-10
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 2e-3f) << "ease " << i;
  }
}

}  // namespace
