/*
 * Builds larger file operations on the basic calls a service implements: checked copies, atomic
 * saves, clearing of leftovers and the choice of the data folder. A save resolves links, writes a
 * temporary file beside the target and renames it over the target. A run that ends in between
 * leaves that temporary behind, and RemoveUnfinishedWrites later recognises it by its name.
 */
#include "Engine/Core/FileService.h"

#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/DiskFileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ServiceSlot.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
using Slot = ServiceSlot<FileService, DiskFileService>;

constexpr std::string_view kUnfinished = ".saving";

// The file a chain of symbolic links ends at (the path itself when it is no link). A dangling
// link gives the missing file it names, which the save then creates.
fs::path FollowLinks(const fs::path& path) {
  fs::path at = path;
  // Bounded, because links that point at each other would never end.
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error)) || error) return at;
    const fs::path next = fs::read_symlink(at, error);
    if (error) return at;
    // A relative link counts from the folder that holds it: /a/save pointing to ../b/save gives
    // /a/../b/save.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at;  // a loop: the rename fails there with the system's reason
}

// Lets a replacement keep the mode of the file it replaces. Without a value, as for a new file,
// the umask decides.
std::optional<fs::perms> PermissionsOf(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return std::nullopt;
  return status.permissions();
}
}  // namespace

FileService& FileService::current() {
  return Slot::current();
}

std::unique_ptr<FileService> FileService::Use(std::unique_ptr<FileService> service) {
  return Slot::Use(std::move(service));
}

bool FileService::CopyToNew(const fs::path& from, const fs::path& to) {
  FileReadResult original = Read(from);
  if (original.status != FileReadStatus::Read) {
    const std::error_code error = original.status == FileReadStatus::Missing
                                      ? std::make_error_code(std::errc::no_such_file_or_directory)
                                      : original.error;
    throw std::system_error(error, "cannot copy " + from.string());
  }
  bool created = false;
  try {
    created = CreateDurably(to, original.text);
    // The target already existed; it is left as it is and not compared with the source.
    if (!created) return false;
    // Only a copy that reads back the same counts as kept.
    FileReadResult copy = Read(to);
    if (copy.status != FileReadStatus::Read) throw std::system_error(copy.error, copy.failure);
    if (copy.text != original.text)
      throw std::system_error(std::make_error_code(std::errc::io_error),
                              "the copy " + to.string() + " does not read back as " + from.string());
    return true;
  } catch (...) {
    // A part of a copy would pass for the player's file; nothing rather than that.
    std::error_code ignored;
    if (created || fs::exists(fs::symlink_status(to, ignored))) {
      // A failure to remove is only logged, so that the caller gets the error that spoiled the
      // copy.
      try {
        Remove(to);
      } catch (const std::exception& e) {
        Log::Error(std::string("cannot take away the unfinished copy: ") + e.what());
      }
    }
    throw;
  }
}

void FileService::WriteAtomically(const fs::path& path, const std::string& text) {
  // Resolved first, because renaming onto a link would replace the link and leave the file it
  // names unchanged.
  const fs::path target = FollowLinks(path);
  fs::path temporary = target;
  // Staying in the target's folder keeps the rename within one directory, and the process id keeps
  // two processes from sharing a temporary: process 42 saving a.json writes a.json.saving-42.
  temporary += std::string(kUnfinished) + "-" + std::to_string(::getpid());
  try {
    WriteDurably(temporary, text, PermissionsOf(target));
    Replace(temporary, target);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

bool FileService::IsUnfinishedWrite(const std::string& name) {
  const size_t at = name.rfind(kUnfinished);
  // Something must stand before the suffix: "a.json.saving-42" counts, while ".saving-42",
  // "a.json.saving-" and "a.json.saving-4x" do not.
  if (at == std::string::npos || at == 0) return false;
  const std::string rest = name.substr(at + kUnfinished.size());
  if (rest.empty()) return true;  // the name of every save's temporary file before it was per process
  if (rest.size() < 2 || rest[0] != '-') return false;
  return rest.find_first_not_of("0123456789", 1) == std::string::npos;
}

// The process id in a name is not compared with running processes, so this must not run while a
// save into the folder is under way. A folder that cannot be listed gives 0, and a file that
// cannot be removed is logged and not counted.
int FileService::RemoveUnfinishedWrites(const fs::path& folder) {
  int removed = 0;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path path = it->path();
    if (!IsUnfinishedWrite(path.filename().string()) || !IsFile(path)) continue;
    try {
      Remove(path);
      ++removed;
      Log::Info("removed the unfinished save of an earlier run: " + path.string());
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
  return removed;
}

// The first non-empty choice wins: the given folder, the environment variable, the per-user
// folder, then the fallback under the working directory. A variable set to nothing counts as
// unset.
fs::path FileService::PrepareDataFolder(const fs::path& given, const DataFolderNames& names,
                                        const std::function<std::optional<fs::path>()>& perUser) {
  fs::path folder = given;
  if (folder.empty()) {
    const char* env = names.variable.empty() ? nullptr : std::getenv(names.variable.c_str());
    if (env && *env) {
      folder = env;
    } else if (const std::optional<fs::path> user = perUser ? perUser() : std::nullopt; user && !user->empty()) {
      folder = *user;
    } else {
      folder = fs::current_path() / names.fallback;
    }
  }
  std::error_code error;
  fs::create_directories(folder, error);
  // is_directory may itself set the error, so it is tested again before not_a_directory is filled
  // in; the more exact cause survives.
  if (!error && !fs::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw std::system_error(error, "cannot use the data folder " + folder.string());
  return folder;
}

}  // namespace engine
