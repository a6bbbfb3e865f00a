#pragma once
// The engine's file service: whole-file reads that tell "missing" from "cannot be read", writes
// that survive a crash, the lock that keeps one game per data folder, and the per-user data
// folder. The save store and the app go through it; tests install their own (derived from
// DiskFileService) to make a read, a write, a rename or the lock fail.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "Engine/Core/FileLock.h"

namespace engine {

enum class FileReadStatus {
  Read,     // `text` holds the whole file
  Missing,  // nothing at all is at the path
  Failed,   // something is there but could not be read: `error` and `failure` say why
};

struct FileReadResult {
  FileReadStatus status = FileReadStatus::Missing;
  std::string text;
  std::error_code error;
  std::string failure;  // names the path
};

class FileService {
 public:
  virtual ~FileService() = default;

  // The whole file. A folder in the file's place, a refused permission or an I/O error is
  // Failed, never Missing.
  virtual FileReadResult Read(const std::filesystem::path& path) = 0;
  // Whether a regular file (not a folder) is at the path.
  virtual bool IsFile(const std::filesystem::path& path) = 0;
  // Creates or replaces the file, its content flushed to the disk before this returns; with
  // `mode` the file gets exactly those permissions, else those of any new file. Throws
  // std::system_error naming the path.
  virtual void WriteDurably(const std::filesystem::path& path, const std::string& text,
                            std::optional<std::filesystem::perms> mode) = 0;
  void WriteDurably(const std::filesystem::path& path, const std::string& text) {
    WriteDurably(path, text, std::nullopt);
  }
  // Writes a new file, flushed to the disk; false, touching nothing, when `path` exists.
  // Throws std::system_error for any other failure (what it wrote by then may still be there).
  virtual bool CreateDurably(const std::filesystem::path& path, const std::string& text) = 0;
  // Renames `from` over `to` and makes the rename itself durable. Throws std::system_error.
  virtual void Replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes the file; nothing when it is not there. Throws std::system_error.
  virtual void Remove(const std::filesystem::path& path) = 0;
  // Makes the folder and any missing parents; true when it had to. Throws std::system_error.
  virtual bool MakeFolder(const std::filesystem::path& path) = 0;
  // An exclusive advisory lock on the file at `path` (made, empty, when missing), without
  // waiting. Whoever holds another open of that file with the lock makes it InUse.
  virtual FileLock Lock(const std::filesystem::path& path) = 0;

  // Copies `from` to a new file `to` and reads the copy back: true once it is whole on the disk;
  // false, copying nothing, when `to` exists already. On any other failure (the original cannot
  // be read, the disk is full) no part of a copy is left at `to` and std::system_error is thrown.
  bool CopyToNew(const std::filesystem::path& from, const std::filesystem::path& to);

  // Writes "<file>.saving-<process id>" beside the file and renames it over the file, so a
  // crash, a kill or a full disk leaves either the old or the new content whole, and two
  // processes never write into each other's temporary file. The new file keeps the old one's
  // permissions; when `path` is a symbolic link, the file it leads to is replaced and the link
  // stays. On failure the temporary file is removed and the failure rethrown.
  void WriteAtomically(const std::filesystem::path& path, const std::string& text);
  // Removes what WriteAtomically leaves when a run is killed in the middle: every
  // "<name>.saving" and "<name>.saving-<number>" directly in `folder`. Only for a folder whose
  // lock this process holds, since another process's save in progress looks the same. Returns
  // how many it removed; a file that cannot be removed is left (logged).
  int RemoveUnfinishedWrites(const std::filesystem::path& folder);
  // Whether `name` is such a leftover.
  static bool IsUnfinishedWrite(const std::string& name);

  // The process's file service: the disk unless a test installed another.
  static FileService& current();
  // Installs a service (nullptr: back to the disk) and returns the previous one.
  static std::unique_ptr<FileService> Use(std::unique_ptr<FileService> service);

  // Where the app looks for its data folder when the command line names none: the environment
  // variable that may name one, and the folder in the working folder used when neither it nor
  // the platform's per-user folder does.
  struct DataFolderNames {
    std::string variable;
    std::filesystem::path fallback;
  };
  // The persistent data folder to use, created when missing: `given` (the command line) when
  // not empty, else $`names.variable`, else the platform's per-user folder for the app, else
  // `names.fallback` in the working folder. `perUser` is asked only when neither of the first two
  // names a folder (asking may make the per-user folder). Throws std::system_error naming the
  // folder when it cannot be made.
  static std::filesystem::path PrepareDataFolder(const std::filesystem::path& given, const DataFolderNames& names,
                                                 const std::function<std::optional<std::filesystem::path>()>& perUser);
};

}  // namespace engine
