#pragma once
#include <functional>
#include <memory>

#include "Engine/Core/Signal.h"

namespace engine {

class Renderer;

// The world's screen and the frame's compositor: the renderer that draws each frame (none when
// headless without pixels), which the UI and skeletons draw into. Each drawn frame it begins and
// clears the frame first in the Render stage, and presents it in the Present stage. A frame that is not drawn still
// runs everything else: only the Render and Present phases find no renderer to draw with.
class Display {
 public:
  Display();
  ~Display();
  // Takes the renderer (nullptr: draw nothing).
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  // The renderer, also on frames that are not drawn (text measures its glyphs with it).
  Renderer* renderer() const { return renderer_.get(); }
  // Whether the coming frames are drawn (the runner skips them while nobody can see the window).
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // The renderer to draw this frame with: nullptr when there is none or the frame is not drawn.
  // A frame with a capture waiting is drawn.
  Renderer* frameRenderer() const { return drawing_ || capture_ ? renderer_.get() : nullptr; }
  // Runs `capture` once, on the next drawn frame, just before it is presented (what is on screen
  // after presenting is undefined on some backends).
  void CaptureNextFrame(std::function<void(Renderer&)> capture) { capture_ = std::move(capture); }

 private:
  std::unique_ptr<Renderer> renderer_;
  std::function<void(Renderer&)> capture_;
  bool drawing_ = true;
  Signal<>::Token beginHook_;
  Signal<>::Token presentHook_;
};

}  // namespace engine
