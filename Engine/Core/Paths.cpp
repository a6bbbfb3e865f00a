#include "Engine/Core/Paths.h"

#include "Engine/Core/World.h"

namespace engine {
namespace {
// The world's folders; a new world starts from the defaults: the build tree's content (the
// source tree's and the generated), and a data folder that the app always replaces.
struct Folders {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "persistent-data";
  std::vector<std::filesystem::path> roots{THIMBLEWORTH_CONTENT_DIR, THIMBLEWORTH_GENERATED_DIR};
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

std::optional<std::filesystem::path> Paths::InstalledContent(const std::string& app,
                                                             const std::filesystem::path& marker) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / app;
  if (!std::filesystem::is_regular_file(installed / marker, ec)) return std::nullopt;
  return installed;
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
