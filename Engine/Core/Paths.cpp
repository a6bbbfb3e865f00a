#include "Engine/Core/Paths.h"

#include "Engine/Core/World.h"

namespace engine {
namespace {
// An installed game (cmake --install) keeps its content, generated sounds included, in
// <prefix>/share/thimbleworth beside <prefix>/bin/thimbleworth, and reads only that. A binary in
// the build tree reads the source tree's content and the build's generated content.
std::vector<std::filesystem::path> DefaultRoots() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "thimbleworth";
    if (std::filesystem::is_regular_file(installed / "Scenes" / "Main.json", ec)) return {installed};
  }
  return {THIMBLEWORTH_CONTENT_DIR, THIMBLEWORTH_GENERATED_DIR};
}

// The world's folders; a new world starts from the defaults.
struct Folders {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "thimbleworth";
  std::vector<std::filesystem::path> roots = DefaultRoots();
};
Folders& Current() {
  return World::current().Service<Folders>();
}
}  // namespace

const std::filesystem::path& Paths::persistentDataPath() {
  return Current().data;
}
void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
  Current().data = path;
}
const std::vector<std::filesystem::path>& Paths::contentRoots() {
  return Current().roots;
}
void Paths::SetContentRoots(std::vector<std::filesystem::path> roots) {
  Current().roots = std::move(roots);
}

std::optional<std::filesystem::path> Paths::FindContent(const std::filesystem::path& relative) {
  for (const auto& root : Current().roots) {
    std::error_code ec;
    auto candidate = root / relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
