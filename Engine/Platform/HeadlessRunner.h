#pragma once
#include <chrono>

namespace engine {

class FrameStats;
class World;

// Runs a world without a window: frames of a caller-given length (tests, benchmarks, the app's
// --headless mode). Input comes only from what the caller simulates.
class HeadlessRunner {
 public:
  static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
  explicit HeadlessRunner(World& world) : world_(world) {}
  void RunFrame(float frameTime = kReferenceFrameTime);
  // Runs `frames` frames, or until a quit request (a quit signal among them); returns the
  // number of frames run.
  int Run(int frames, float frameTime = kReferenceFrameTime);

  // Each frame measured into `stats` (not owned; nullptr: none).
  void SetFrameStats(FrameStats* stats) { stats_ = stats; }
  // Paced to the wall clock: a frame of t seconds starts no sooner than t after the last one, so
  // a long run plays as long as it lasts. A frame that runs late is not caught up.
  void SetRealTime(bool realTime) { realTime_ = realTime; }

 private:
  World& world_;
  FrameStats* stats_ = nullptr;
  bool realTime_ = false;
  std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace engine
