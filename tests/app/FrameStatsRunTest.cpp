// The built game asked for frame statistics, headless: the run's frames are in the file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(FrameStatsRunTest, AHeadlessRunWritesItsFramesAndABadPathStopsIt) {
  const fs::path dir = fs::temp_directory_path() / ("thimbleworth-frames-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder left by an earlier run may carry this name.
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  auto run = [&](const fs::path& stats) {
    // The single quotes keep a path with spaces in one piece, as the last run needs.
    const std::string command = "'" + std::string(THIMBLEWORTH_APP) + "' --headless --frames 30 --data-dir '" +
                                (dir / "data").string() + "' --frame-stats '" + stats.string() + "' >'" +
                                (dir / "out").string() + "' 2>&1";
    // system returns a wait status, not the exit code. A game ended by a signal gives -1, which
    // matches neither expected result.
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(run(dir / "frames"), 0);
  std::ifstream in(dir / "frames");
  // A line reads like "0.5 frames 30 mean_ms 1.2 max_ms 3.4". If the file cannot be opened, max
  // stays -1 and fails below.
  double at = -1, mean = -1, max = -1;
  std::string framesWord, meanWord, maxWord;
  int frames = 0;
  in >> at >> framesWord >> frames >> meanWord >> mean >> maxWord >> max;
  EXPECT_EQ(framesWord + meanWord + maxWord, "framesmean_msmax_ms");
  EXPECT_EQ(frames, 30) << "the short run's frames are written at its end";
  EXPECT_GT(max, 0.0);
  EXPECT_LE(mean, max);

  // The parent folder does not exist, so the statistics file cannot be created.
  EXPECT_EQ(run(dir / "no such folder" / "frames"), 1);
  fs::remove_all(dir);
}

}  // namespace
