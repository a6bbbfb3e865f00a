/*
 * Gives a fuzz target an engine world on top of one pair of temporary folders that lasts for the
 * whole process. The first call to ProcessFolders creates them, and later worlds reuse them.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"

namespace fuzz {
namespace fs = std::filesystem;

namespace {
struct Folders {
  fs::path data, content;
};

// Kept for the whole run (never freed), since the clean-up at exit still needs it.
const Folders& ProcessFolders() {
  static const Folders* folders = [] {
    auto* f = new Folders;
    // The process id keeps fuzzers running side by side out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("thimbleworth-fuzz-" + std::to_string(getpid()));
    f->data = base / "data";
    f->content = base / "content";
    fs::create_directories(f->data);
    fs::create_directories(f->content);
    engine::Log::SetEchoToStderr(false);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(ProcessFolders().data.parent_path(), ec);
    });
    return f;
  }();
  return *folders;
}
}  // namespace

FuzzWorld::FuzzWorld() {
  const Folders& folders = ProcessFolders();
  world = std::make_unique<engine::World>();
  // The private folder goes first, so a file from WriteContent is found before one of the same
  // name in the game's content.
  std::vector<fs::path> roots{folders.content};
  for (const auto& root : engine::Paths::contentRoots()) roots.push_back(root);
  engine::Paths::SetContentRoots(roots);
  engine::Paths::SetPersistentDataPath(folders.data);
  // A fixed seed lets an input that failed be replayed with the same random numbers.
  engine::Random::Seed(12345);
}

FuzzWorld::~FuzzWorld() {
  // The world goes first, so that anything it writes while closing is cleared as well.
  world.reset();
  ClearData();
}

void FuzzWorld::ClearData() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(DataDir(), ec)) fs::remove_all(entry.path(), ec);
}

fs::path FuzzWorld::DataDir() {
  return ProcessFolders().data;
}

fs::path FuzzWorld::WriteContent(const fs::path& relative, std::string_view text) {
  const fs::path file = ProcessFolders().content / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
  return file;
}

}  // namespace fuzz
