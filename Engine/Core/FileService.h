#pragma once
// The engine's file service: whole-file reads that tell "missing" from "cannot be read", writes
// that survive a crash, and the per-user data folder. The save store and the app go through it;
// tests install their own (derived from DiskFileService) to make a read or a write fail.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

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
  // Creates or replaces the file, its content flushed to the disk before this returns.
  // Throws std::system_error naming the path.
  virtual void WriteDurably(const std::filesystem::path& path, const std::string& text) = 0;
  // Renames `from` over `to` and makes the rename itself durable. Throws std::system_error.
  virtual void Replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Copies `from` to a new file `to`; false, copying nothing, when `to` exists already.
  // Throws std::system_error for any other failure.
  virtual bool CopyToNew(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Removes the file; nothing when it is not there. Throws std::system_error.
  virtual void Remove(const std::filesystem::path& path) = 0;

  // Writes "<path>.saving" beside the file and renames it over the file, so a crash, a kill or
  // a full disk leaves either the old or the new content whole. On failure the temporary file
  // is removed and the failure rethrown.
  void WriteAtomically(const std::filesystem::path& path, const std::string& text);

  // The process's file service: the disk unless a test installed another.
  static FileService& current();
  // Installs a service (nullptr: back to the disk) and returns the previous one.
  static std::unique_ptr<FileService> Use(std::unique_ptr<FileService> service);

  // The persistent data folder to use, created when missing: `given` (the command line) when
  // not empty, else $THIMBLEWORTH_DATA_DIR, else the platform's per-user folder for the app,
  // else "thimbleworth-data" in the working folder. Throws std::system_error naming the folder
  // when it cannot be made.
  static std::filesystem::path PrepareDataFolder(const std::filesystem::path& given,
                                                 const std::optional<std::filesystem::path>& perUser);
};

}  // namespace engine
