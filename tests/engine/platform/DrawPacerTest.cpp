// Which frames of a window are drawn: every one while it has focus, ten a second while another
// window has it, none while it is minimised or hidden.
#include <gtest/gtest.h>

#include "Engine/Platform/DrawPacer.h"

namespace {

using engine::DrawPacer;

// Frames drawn of `frames` frames of 1/60 s, the window as given throughout.
int Drawn(DrawPacer& pacer, DrawPacer::Window window, int frames, double& now) {
  int drawn = 0;
  for (int i = 0; i < frames; ++i, now += 1.0 / 60.0) drawn += pacer.ShouldDraw(window, now) ? 1 : 0;
  return drawn;
}

TEST(DrawPacer, FocusedDrawsEveryFrameUnfocusedTenASecondAndHiddenNone) {
  struct Case {
    const char* name;
    DrawPacer::Window window;
    int perSecond;
  };
  const Case cases[] = {{"focused", {true, true}, 60},
                        {"unfocused", {true, false}, 10},
                        {"minimised or hidden", {false, false}, 0},
                        {"hidden while focused", {false, true}, 0}};
  for (const Case& c : cases) {
    DrawPacer pacer;
    double now = 100.0;
    EXPECT_EQ(Drawn(pacer, c.window, 600, now), 10 * c.perSecond) << c.name;
  }
}

TEST(DrawPacer, AWindowComingBackIsDrawnAtOnce) {
  DrawPacer pacer;
  double now = 5.0;
  Drawn(pacer, {true, false}, 7, now);  // drawn at the first of these, then waiting
  EXPECT_TRUE(pacer.ShouldDraw({true, true}, now)) << "focus regained";
  now += 1.0 / 60.0;
  Drawn(pacer, {false, false}, 600, now);
  EXPECT_TRUE(pacer.ShouldDraw({true, false}, now)) << "restored: drawn though it has no focus";
  now += 1.0 / 60.0;
  EXPECT_FALSE(pacer.ShouldDraw({true, false}, now));
  EXPECT_TRUE(pacer.ShouldDraw({true, false}, now + 0.1 - 1.0 / 60.0));
}

}  // namespace
