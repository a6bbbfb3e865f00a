#pragma once

namespace engine {

// Which frames of a window are drawn. The game runs every frame at its usual rate whatever this
// says; only the drawing is skipped, so an idle game left open costs little:
//   the window shown and focused       every frame
//   shown, another window has focus    kUnfocusedRate frames a second
//   minimised or hidden                none
class DrawPacer {
 public:
  static constexpr double kUnfocusedRate = 10.0;

  struct Window {
    bool shown = true;  // neither minimised nor hidden
    bool focused = true;
  };

  // Whether the frame starting at `now` (seconds, any steady origin) is drawn.
  bool ShouldDraw(Window window, double now);

 private:
  double lastDrawn_ = 0.0;
  bool drewBefore_ = false;
};

}  // namespace engine
