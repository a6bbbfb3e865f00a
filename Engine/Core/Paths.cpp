#include "Engine/Core/Paths.h"

namespace engine {
namespace {
std::filesystem::path gDataPath = std::filesystem::temp_directory_path() / "thimbleworth";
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
std::vector<std::filesystem::path>& Roots() {
  static std::vector<std::filesystem::path> roots = DefaultRoots();
  return roots;
}
}  // namespace

const std::filesystem::path& Paths::persistentDataPath() {
  return gDataPath;
}
void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
  gDataPath = path;
}
const std::vector<std::filesystem::path>& Paths::contentRoots() {
  return Roots();
}
void Paths::SetContentRoots(std::vector<std::filesystem::path> roots) {
  Roots() = std::move(roots);
}

std::optional<std::filesystem::path> Paths::FindContent(const std::filesystem::path& relative) {
  for (const auto& root : Roots()) {
    std::error_code ec;
    auto candidate = root / relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine
