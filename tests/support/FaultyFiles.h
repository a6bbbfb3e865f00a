#pragma once
#include <filesystem>
#include <functional>
#include <system_error>

#include "Engine/Core/DiskFileService.h"

namespace testing_support {

// The disk, except that a test may make the rename of a save fail (as a crash between writing
// the temporary file and putting it in place would) or make reading one path fail as a bad
// sector or a refused permission would.
class FaultyFiles : public engine::DiskFileService {
 public:
  std::function<void(const std::filesystem::path& temporary)> beforeReplace;
  std::filesystem::path failReadOf;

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
};

}  // namespace testing_support
