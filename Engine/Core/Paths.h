#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where content is read from and where the persistent data (saves, log) goes.
class Paths {
 public:
  // The current world's folders (a new world starts from the defaults).
  // The persistent data folder; set by the app (command line, environment or the platform's
  // per-user folder) and by tests (a fresh temporary folder).
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);

  // Content roots, searched in order: the installed content beside the executable
  // (<prefix>/share/thimbleworth) when there is one, else the source content folder, then
  // generated content.
  static const std::vector<std::filesystem::path>& contentRoots();
  static void SetContentRoots(std::vector<std::filesystem::path> roots);
  // The first existing file at `relative` under a content root.
  static std::optional<std::filesystem::path> FindContent(const std::filesystem::path& relative);
};

}  // namespace engine
