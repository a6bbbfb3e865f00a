/*
 * Times each frame on two clocks, the calling thread's CPU time and the steady wall clock, and
 * gathers sums and maxima until a period has passed. BeginFrame stores both starting points and
 * EndFrame measures against them, so the two belong in pairs on one thread. Flush turns the totals
 * into one line and resets them.
 */
#include "Engine/Platform/FrameStats.h"

#include <time.h>

#include <algorithm>
#include <cstdio>

#include "Engine/Core/Log.h"

namespace engine {

FrameStats::FrameStats(const std::string& path, double periodSeconds)
    : out_(path, std::ios::app), period_(periodSeconds) {
  if (!out_) Log::Error("cannot open the frame statistics file '" + path + "'");
}

FrameStats::~FrameStats() {
  Flush();
}

double FrameStats::ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void FrameStats::BeginFrame() {
  frameWallStart_ = std::chrono::steady_clock::now();
  frameStart_ = ThreadCpuSeconds();
}

// The period is checked only here, so a long frame stretches its period instead of splitting it.
void FrameStats::EndFrame() {
  const double spent = ThreadCpuSeconds() - frameStart_;
  const auto now = std::chrono::steady_clock::now();
  const double wall = std::chrono::duration<double>(now - frameWallStart_).count();
  ++frames_;
  sum_ += spent;
  max_ = std::max(max_, spent);
  wallSum_ += wall;
  wallMax_ = std::max(wallMax_, wall);
  if (std::chrono::duration<double>(now - periodStart_).count() >= period_) {
    Flush();
    periodStart_ = now;
  }
}

void FrameStats::Flush() {
  // Without frames the means would divide by zero, so an empty period writes no line.
  if (!out_ || frames_ == 0) return;
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double n = static_cast<double>(frames_);
  char line[192];
  // Seconds become milliseconds here: 600 frames with a sum_ of 1.2 s give a mean_ms of 2.000.
  std::snprintf(line, sizeof line, "%.1f frames %llu mean_ms %.3f max_ms %.3f wall_mean_ms %.3f wall_max_ms %.3f\n",
                elapsed, static_cast<unsigned long long>(frames_), sum_ / n * 1e3, max_ * 1e3, wallSum_ / n * 1e3,
                wallMax_ * 1e3);
  out_ << line << std::flush;
  frames_ = 0;
  sum_ = max_ = wallSum_ = wallMax_ = 0.0;
}

}  // namespace engine
