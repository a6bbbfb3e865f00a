// The log file: a line it will not take (a full disk) is counted and the file opened again for
// the next line, so the log picks up once the disk does, saying how many lines it lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Log.h"
#include "support/Files.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;

class LogFileTest : public testing_support::TestWorld {
 protected:
  void TearDown() override {
    Log::SetFile("");
    TestWorld::TearDown();
  }
};

TEST_F(LogFileTest, AFullDiskSilencesTheLogOnlyUntilItTakesLinesAgain) {
  const fs::path file = dataDir() / "thimbleworth.log";
  Log::SetFile(file.string());
  Log::Info("one");
  // The file now leads to a device that is always full.
  fs::rename(file, dataDir() / "kept.log");
  fs::create_symlink("/dev/full", file);
  Log::ReopenFile();
  Log::Info("lost two");
  // Space again: the very next line goes in.
  fs::remove(file);
  Log::Info("three");
  EXPECT_EQ(testing_support::ReadAll(dataDir() / "kept.log"), "[info] one\n");
  EXPECT_EQ(testing_support::ReadAll(file), "[error] 1 line of the log could not be written here\n[info] three\n");

  // Lines lost while the file could not even be opened count too.
  fs::remove(file);
  fs::create_directory(file);
  Log::ReopenFile();
  Log::Info("lost four");
  Log::Error("lost five");
  fs::remove(file);
  Log::Info("six");
  EXPECT_EQ(testing_support::ReadAll(file), "[error] 2 lines of the log could not be written here\n[info] six\n");
}

}  // namespace
