#include "Engine/Platform/DrawPacer.h"

namespace engine {

bool DrawPacer::ShouldDraw(Window window, double now) {
  if (!window.shown) return false;
  // A frame of 1/60 s may come a little early; half a frame of slack keeps the rate at 10.
  constexpr double kSlack = 0.5 / 60.0;
  if (!window.focused && drewBefore_ && now - lastDrawn_ < 1.0 / kUnfocusedRate - kSlack) return false;
  lastDrawn_ = now;
  drewBefore_ = true;
  return true;
}

}  // namespace engine
