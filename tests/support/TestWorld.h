#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"

namespace testing_support {

// A fresh engine world per test: a temporary data folder, a seeded random source, the log
// captured from a clean start (support/CapturedLog.cpp keeps it off the terminal and prints it
// when the test fails), the game's real content unless a test supplies its own.
class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ends the world and starts a fresh one on the same data folder and content roots, seeded as
  // at the start: what a second run of the game sees.
  void NewWorld();
  // Runs frames of the reference 1/60 s (or `frameTime`).
  void Frames(int count, float frameTime = engine::HeadlessRunner::kReferenceFrameTime);
  // Makes a content folder of its own holding `files` (relative path → text) and searches only
  // it, or it first and then the game's content when `withGameContent`.
  std::filesystem::path UseContent(const std::vector<std::pair<std::string, std::string>>& files,
                                   bool withGameContent = false);
  std::filesystem::path dataDir() const { return dataDir_; }
  // A file of the data folder as bytes ("" when it is not there), and one written over.
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& text) const;
  // The index of the first captured line that contains `fragment`, or -1.
  static int LineOf(const std::string& fragment);
  // Every captured line, one per line, for failure messages.
  static std::string LogText();

  std::unique_ptr<engine::World> world;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
  std::vector<std::filesystem::path> gameRoots_;  // the new world's content roots
};

}  // namespace testing_support
