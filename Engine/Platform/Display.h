#pragma once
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

 private:
  std::unique_ptr<Renderer> renderer_;
  int renderHook_ = 0;
  int presentHook_ = 0;
};

}  // namespace engine
