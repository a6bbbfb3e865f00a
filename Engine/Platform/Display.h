#pragma once
#include <functional>
#include <memory>

namespace engine {

class Renderer;

// The world's screen: the renderer that draws each frame (none when headless without pixels).
// Each frame it begins and clears before every Render hook that was added after it, and
// presents in the Present phase.
class Display {
 public:
  Display();
  ~Display();
  // Takes the renderer (nullptr: draw nothing).
  void SetRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* renderer() const { return renderer_.get(); }
  // Runs `capture` once, on the next drawn frame, just before it is presented (what is on screen
  // after presenting is undefined on some backends).
  void CaptureNextFrame(std::function<void(Renderer&)> capture) { capture_ = std::move(capture); }

 private:
  std::unique_ptr<Renderer> renderer_;
  std::function<void(Renderer&)> capture_;
  int renderHook_ = 0;
  int presentHook_ = 0;
};

}  // namespace engine
