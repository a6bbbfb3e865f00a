#pragma once
#include <cstdint>
#include <string>

#include "Engine/Platform/DrawPacer.h"

struct SDL_Window;

namespace engine {

class FrameStats;
class World;

// Runs a world in a real window: pumps SDL's events, steps the world with the measured frame
// time, about 60 frames a second, and ends when the window is closed or the game quits. Every
// frame runs; while nobody can see the window its frames are drawn rarely or not at all
// (DrawPacer).
class SdlRunner {
 public:
  explicit SdlRunner(World& world) : world_(world) {}
  ~SdlRunner();
  // Opens the window (resizable) and its renderer; false with a logged error when it cannot
  // (failure() says why), a missing display included.
  bool Open(const std::string& title, int width, int height);
  const std::string& failure() const { return failure_; }
  // Runs until quit, or `frames` frames when frames >= 0; returns the number of frames run. The
  // window's close asks the game to quit (it may ask the player back); a quit signal quits.
  int Run(int frames = -1);
  // The SDL_Window, for a message box over it; nullptr before Open.
  void* window() const { return window_; }
  // Each frame measured into `stats` (not owned; nullptr: none).
  void SetFrameStats(FrameStats* stats) { stats_ = stats; }

 private:
  World& world_;
  SDL_Window* window_ = nullptr;
  bool sdlStarted_ = false;
  FrameStats* stats_ = nullptr;
  std::string failure_;
  DrawPacer pacer_;

  // Tells the world's display whether the frame starting now is drawn.
  void PaceDrawing(uint64_t now);
  // Sleeps out the rest of a 1/60 s frame that began at `start` (vsync may have done it).
  void WaitForNextFrame(uint64_t start) const;
};

}  // namespace engine
