#pragma once
#include "Engine/Core/FileService.h"

namespace engine {

// The file service on the real disk (POSIX: fsync of the file and of its folder).
class DiskFileService : public FileService {
 public:
  FileReadResult Read(const std::filesystem::path& path) override;
  bool IsFile(const std::filesystem::path& path) override;
  void WriteDurably(const std::filesystem::path& path, const std::string& text) override;
  void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool CopyToNew(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
};

}  // namespace engine
