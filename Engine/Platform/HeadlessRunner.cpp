/*
 * Steps a world frame by frame without a window, sleeping between frames only in real-time mode.
 * Run looks for a quit before each frame.
 */
#include "Engine/Platform/HeadlessRunner.h"

#include <algorithm>
#include <thread>

#include "Engine/Core/World.h"
#include "Engine/Input/SdlInputAdapter.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/FrameStats.h"
#include "Engine/Platform/QuitSignals.h"

namespace engine {

void HeadlessRunner::RunFrame(float frameTime) {
  if (realTime_) {
    const auto now = std::chrono::steady_clock::now();
    if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
    // Counting from the later time drops any delay: a 0.1 s frame due at 1.0 but starting at 1.25
    // puts the next at 1.35.
    nextFrame_ = std::max(nextFrame_, now) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(frameTime));
  }
  if (stats_) stats_->BeginFrame();
  BeginInputFrame();
  world_.Step(frameTime);
  if (stats_) stats_->EndFrame();
}

int HeadlessRunner::Run(int frames, float frameTime) {
  int run = 0;
  while (run < frames && !Application::IsQuitRequested()) {
    // The quit handler may refuse, so a signal alone does not end the loop.
    if (QuitSignals::Answer() && Application::IsQuitRequested()) break;
    RunFrame(frameTime);
    ++run;
  }
  return run;
}

}  // namespace engine
