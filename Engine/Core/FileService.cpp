#include "Engine/Core/FileService.h"

#include <cstdlib>

#include "Engine/Core/DiskFileService.h"
#include "Engine/Core/ServiceSlot.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
using Slot = ServiceSlot<FileService, DiskFileService>;
}  // namespace

FileService& FileService::current() {
  return Slot::current();
}

std::unique_ptr<FileService> FileService::Use(std::unique_ptr<FileService> service) {
  return Slot::Use(std::move(service));
}

void FileService::WriteAtomically(const fs::path& path, const std::string& text) {
  fs::path temporary = path;
  temporary += ".saving";
  try {
    WriteDurably(temporary, text);
    Replace(temporary, path);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

fs::path FileService::PrepareDataFolder(const fs::path& given, const std::optional<fs::path>& perUser) {
  fs::path folder = given;
  if (folder.empty()) {
    if (const char* env = std::getenv("THIMBLEWORTH_DATA_DIR"); env && *env)
      folder = env;
    else if (perUser && !perUser->empty())
      folder = *perUser;
    else
      folder = fs::current_path() / "thimbleworth-data";
  }
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error && !fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw std::system_error(error, "cannot use the data folder " + folder.string());
  return folder;
}

}  // namespace engine
