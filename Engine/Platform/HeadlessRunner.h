#pragma once

namespace engine {

class World;

// Runs a world without a window: frames of a caller-given length (tests, benchmarks, the app's
// --headless mode). Input comes only from what the caller simulates.
class HeadlessRunner {
 public:
  static constexpr float kReferenceFrameTime = 1.0f / 60.0f;
  explicit HeadlessRunner(World& world) : world_(world) {}
  void RunFrame(float frameTime = kReferenceFrameTime);
  // Runs `frames` frames, or until a quit request; returns the number of frames run.
  int Run(int frames, float frameTime = kReferenceFrameTime);

 private:
  World& world_;
};

}  // namespace engine
