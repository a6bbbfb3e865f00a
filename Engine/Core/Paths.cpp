#include "Engine/Core/Paths.h"

namespace engine {
namespace {
std::filesystem::path gDataPath = std::filesystem::temp_directory_path() / "thimbleworth";
std::vector<std::filesystem::path>& Roots() {
  static std::vector<std::filesystem::path> roots = {THIMBLEWORTH_CONTENT_DIR, THIMBLEWORTH_GENERATED_DIR};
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
