#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

// Frame time, summed up every `period` seconds of wall clock into one line appended to a file:
//   <seconds since start> frames <n> mean_ms <mean> max_ms <max> wall_mean_ms <mean> wall_max_ms <max>
// The first pair is the loop thread's CPU time (its own CPU clock, so waits and other processes
// do not count), the second the wall clock from the frame's start to its end, waits inside the
// frame included (a save waiting for the disk), the runner's pacing between frames not.
// The runners call BeginFrame and EndFrame around each frame; Flush writes what is left.
class FrameStats {
 public:
  explicit FrameStats(const std::string& path, double periodSeconds = 10.0);
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  // False (with a logged error) when the file cannot be opened for appending.
  bool valid() const { return static_cast<bool>(out_); }
  void BeginFrame();
  void EndFrame();
  void Flush();

 private:
  static double ThreadCpuSeconds();

  std::ofstream out_;
  const double period_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point periodStart_ = start_;
  double frameStart_ = 0.0;
  std::chrono::steady_clock::time_point frameWallStart_{};
  uint64_t frames_ = 0;
  double sum_ = 0.0;
  double max_ = 0.0;
  double wallSum_ = 0.0;
  double wallMax_ = 0.0;
};

}  // namespace engine
