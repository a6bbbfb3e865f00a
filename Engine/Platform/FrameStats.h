#pragma once
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

// Frame CPU time of the loop's thread (its own CPU clock, so waits and other processes do not
// count), summed up every `period` seconds of wall clock into one line appended to a file:
//   <seconds since start> frames <n> mean_ms <mean> max_ms <max>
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
  uint64_t frames_ = 0;
  double sum_ = 0.0;
  double max_ = 0.0;
};

}  // namespace engine
