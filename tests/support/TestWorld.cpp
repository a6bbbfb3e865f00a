/*
 * Builds and clears away the world each test runs in, and gives tests short ways to step frames,
 * supply content and read the log. SetUp records the game's content roots, UseContent puts the
 * test's folder before them or in their place, and NewWorld carries the current roots and data
 * folder over to a second world.
 */
#include "support/TestWorld.h"

#include <fstream>
#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "support/Files.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {
fs::path FreshDir(const std::string& what) {
  // Seeded from the system and not from the engine's fixed seed, so that test processes running
  // side by side get different folder names.
  static std::mt19937 names(std::random_device{}());
  fs::path dir = fs::temp_directory_path() / ("thimbleworth-test-" + what + "-" + std::to_string(names()));
  fs::create_directories(dir);
  return dir;
}
}  // namespace

void TestWorld::SetUp() {
  engine::Log::StartCapture();
  world = std::make_unique<engine::World>();
  dataDir_ = FreshDir("data");
  engine::Paths::SetPersistentDataPath(dataDir_);
  engine::Random::Seed(12345);
  gameRoots_ = engine::Paths::contentRoots();
}

void TestWorld::NewWorld() {
  // Copied before the old world ends, to be set again on the new one.
  const std::vector<fs::path> roots = engine::Paths::contentRoots();
  // Ends the old world first; assigning alone would build the second while the first still lived.
  world.reset();
  world = std::make_unique<engine::World>();
  engine::Paths::SetPersistentDataPath(dataDir_);
  engine::Paths::SetContentRoots(roots);
  engine::Random::Seed(12345);
}

void TestWorld::TearDown() {
  world.reset();
  std::error_code ec;
  // The error_code form does not throw, so a folder that cannot be removed does not fail the test.
  fs::remove_all(dataDir_, ec);
  if (!contentDir_.empty()) fs::remove_all(contentDir_, ec);
}

void TestWorld::Frames(int count, float frameTime) {
  engine::HeadlessRunner runner(*world);
  for (int i = 0; i < count; ++i) runner.RunFrame(frameTime);
}

fs::path TestWorld::UseContent(const std::vector<std::pair<std::string, std::string>>& files, bool withGameContent) {
  // Later calls in the same test reuse the folder, so their files join or overwrite the earlier
  // ones.
  if (contentDir_.empty()) contentDir_ = FreshDir("content");
  for (const auto& [path, text] : files) {
    fs::path file = contentDir_ / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<fs::path> roots{contentDir_};
  // Uses the roots saved in SetUp, not the current ones, so that repeated calls do not list the
  // test's folder twice.
  if (withGameContent) roots.insert(roots.end(), gameRoots_.begin(), gameRoots_.end());
  engine::Paths::SetContentRoots(roots);
  return contentDir_;
}

std::string TestWorld::LogText() {
  std::string text;
  for (const auto& line : engine::Log::Captured())
    text += (line.level == engine::LogLevel::Error ? "[error] " : "[info] ") + line.text + "\n";
  return text;
}

std::string TestWorld::ReadFile(const std::string& name) const {
  return ReadAll(dataDir() / name);
}

void TestWorld::WriteFile(const std::string& name, const std::string& text) const {
  WriteAll(dataDir() / name, text);
}

int TestWorld::LineOf(const std::string& fragment) {
  const auto& lines = engine::Log::Captured();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace testing_support
