// Frame statistics: the CPU time a frame burns shows in its period's line, waiting does not, and
// a paced runner keeps to the wall clock.
#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/FrameStats.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "support/TestWorld.h"

namespace {

using FrameStatsTest = testing_support::TestWorld;

// One parsed statistics line; the means and maxima are in milliseconds, as their labels in the
// file say.
struct Line {
  double at = 0, mean = 0, max = 0, wallMean = 0, wallMax = 0;
  unsigned long long frames = 0;
};

// Turns each text line into a Line, in file order. A file with no lines gives an empty vector,
// which the period test relies on.
std::vector<Line> ReadLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<Line> lines;
  std::string text, frames, mean, max, wallMean, wallMax;
  while (std::getline(in, text)) {
    Line line;
    std::istringstream(text) >> line.at >> frames >> line.frames >> mean >> line.mean >> max >> line.max >> wallMean >>
        line.wallMean >> wallMax >> line.wallMax;
    // Labels and numbers alternate after the leading time, so joining the five labels checks their
    // names and order in one comparison.
    EXPECT_EQ(frames + mean + max + wallMean + wallMax, "framesmean_msmax_mswall_mean_mswall_max_ms") << text;
    lines.push_back(line);
  }
  return lines;
}

// CPU seconds used by the calling thread alone. Time spent sleeping or preempted does not count,
// so a loop on this clock really burns the amount it waits for.
double ThreadCpu() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

TEST_F(FrameStatsTest, BusyFramesCountAndSleepingDoesNotButTheWallClockShowsBoth) {
  const auto path = dataDir() / "frames";
  {
    engine::FrameStats stats(path.string(), 0.0);  // a line per frame
    ASSERT_TRUE(stats.valid());
    // Declared after stats and therefore destroyed before it, so the runner's pointer does not
    // outlive its target.
    engine::HeadlessRunner runner(*world);
    runner.SetFrameStats(&stats);
    runner.RunFrame();
    // A frame that waits 30 ms and one that computes for 30 ms, as the world's hooks do them.
    auto sleeper = world->AddHook(engine::FrameSlot::DrawUI,
                                  {this, [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }});
    runner.RunFrame();
    // Dropping the handle removes the sleeping hook, which leaves the next frame without an added
    // wait.
    sleeper.reset();
    runner.RunFrame();
    auto worker = world->AddHook(engine::FrameSlot::DrawUI, {this, [] {
                                                               const double until = ThreadCpu() + 0.03;
                                                               while (ThreadCpu() < until) {
                                                               }
                                                             }});
    runner.RunFrame();
  }
  const auto lines = ReadLines(path);
  // Index 0 is the plain frame, 1 the sleeping one, 2 plain again and 3 the busy one.
  ASSERT_EQ(lines.size(), 4u);
  for (const Line& line : lines) EXPECT_EQ(line.frames, 1u);
  // The limit lies well below the 30 ms sleep but leaves room for the frame's own work.
  EXPECT_LT(lines[1].max, 20.0) << "a wait is no CPU time";
  EXPECT_GE(lines[1].wallMax, 29.0) << "but the frame took as long";
  EXPECT_GE(lines[3].max, 29.0);
  EXPECT_GE(lines[3].wallMax, lines[3].max - 0.01);
  // With one frame in a period, mean and maximum are the same sample.
  EXPECT_DOUBLE_EQ(lines[3].mean, lines[3].max);
  EXPECT_DOUBLE_EQ(lines[1].wallMean, lines[1].wallMax);
}

TEST_F(FrameStatsTest, APeriodSumsItsFramesAndTheRestIsWrittenAtTheEnd) {
  const auto path = dataDir() / "frames";
  {
    // An hour-long period cannot end during the test, so the single line read later comes from
    // stats being destroyed at the end of this scope.
    engine::FrameStats stats(path.string(), 3600.0);
    engine::HeadlessRunner runner(*world);
    runner.SetFrameStats(&stats);
    EXPECT_EQ(runner.Run(25), 25);
    EXPECT_TRUE(ReadLines(path).empty()) << "no period has passed";
  }
  const auto lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].frames, 25u);
  EXPECT_LE(lines[0].mean, lines[0].max);
}

TEST_F(FrameStatsTest, AFileThatCannotBeOpenedIsReported) {
  // The parent folder does not exist, so the open fails; the constructor still returns and the
  // failure shows through valid() and the log.
  engine::FrameStats stats((dataDir() / "no such folder" / "frames").string());
  EXPECT_FALSE(stats.valid());
  EXPECT_TRUE(engine::Log::Contains("frame statistics", engine::LogLevel::Error)) << LogText();
}

TEST_F(FrameStatsTest, ARealTimeRunnerKeepsToTheWallClock) {
  engine::HeadlessRunner runner(*world);
  runner.SetRealTime(true);
  const auto start = std::chrono::steady_clock::now();
  runner.Run(13);  // the first frame starts at once, the twelfth after it a fifth of a second later
  // Twelve intervals of 1/60 s make 200 ms, and the bound allows 5 ms less. There is no upper
  // bound, so a slow machine does not fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(195));
}

}  // namespace
