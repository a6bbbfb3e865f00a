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

  // Content roots, searched in order: the build's source content folder, then its generated
  // content, until the app sets others (an installed game: InstalledContent).
  static const std::vector<std::filesystem::path>& contentRoots();
  static void SetContentRoots(std::vector<std::filesystem::path> roots);
  // The content of an installed app: <prefix>/share/<app> beside <prefix>/bin/<the executable>,
  // when it holds `marker` (a file every copy of the content has); none for a binary that runs
  // from elsewhere (the build tree).
  static std::optional<std::filesystem::path> InstalledContent(const std::string& app,
                                                               const std::filesystem::path& marker);
  // The first existing file at `relative` under a content root.
  static std::optional<std::filesystem::path> FindContent(const std::filesystem::path& relative);
};

}  // namespace engine
