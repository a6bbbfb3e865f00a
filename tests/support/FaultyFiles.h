#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "Engine/Core/DiskFileService.h"

namespace testing_support {

// The disk, except that a test may make the rename of a save fail (as a crash between writing
// the temporary file and putting it in place would), make reading one path fail as a bad sector
// or a refused permission would, refuse every new write as a folder that cannot be written or a
// full disk would, keep only half of each new file while saying it kept it whole (a disk that
// lies), or find the data folder's lock held by another game.
class FaultyFiles : public engine::DiskFileService {
 public:
  std::function<void(const std::filesystem::path& temporary)> beforeReplace;
  std::filesystem::path failReadOf;
  // Every write fails with this error. A full disk (no_space_on_device) first takes half of the
  // text, as a real one takes what fits; any other error writes nothing.
  std::optional<std::errc> refuseWrites;
  bool newFilesComeBackShort = false;
  bool lockInUse = false;

  void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (beforeReplace) beforeReplace(from);
    DiskFileService::Replace(from, to);
  }
  engine::FileReadResult Read(const std::filesystem::path& path) override {
    if (path != failReadOf) return DiskFileService::Read(path);
    engine::FileReadResult result;
    result.status = engine::FileReadStatus::Failed;
    result.error = std::make_error_code(std::errc::io_error);
    result.failure = "cannot read " + path.string() + ": " + result.error.message();
    return result;
  }
  void WriteDurably(const std::filesystem::path& path, const std::string& text,
                    std::optional<std::filesystem::perms> mode) override {
    if (refuseWrites && *refuseWrites == std::errc::no_space_on_device)
      DiskFileService::WriteDurably(path, text.substr(0, text.size() / 2), mode);
    Refuse(path);
    DiskFileService::WriteDurably(path, text, mode);
  }
  bool CreateDurably(const std::filesystem::path& path, const std::string& text) override {
    if (refuseWrites && *refuseWrites == std::errc::no_space_on_device) {
      if (!DiskFileService::CreateDurably(path, text.substr(0, text.size() / 2))) return false;
    }
    Refuse(path);
    return DiskFileService::CreateDurably(path, newFilesComeBackShort ? text.substr(0, text.size() / 2) : text);
  }
  engine::FileLock Lock(const std::filesystem::path& path) override {
    if (!lockInUse) return DiskFileService::Lock(path);
    return engine::FileLock(engine::FileLock::Status::InUse, -1,
                            std::make_error_code(std::errc::resource_unavailable_try_again),
                            path.string() + " is locked by another process");
  }

 private:
  void Refuse(const std::filesystem::path& path) const {
    if (refuseWrites) throw std::system_error(std::make_error_code(*refuseWrites), "cannot write " + path.string());
  }
};

}  // namespace testing_support
