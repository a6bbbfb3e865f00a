#pragma once
#include "Engine/Core/FileService.h"

namespace engine {

// The file service on the real disk (POSIX: fsync of the file and of its folder, flock).
class DiskFileService : public FileService {
 public:
  using FileService::WriteDurably;

  FileReadResult Read(const std::filesystem::path& path) override;
  bool IsFile(const std::filesystem::path& path) override;
  void WriteDurably(const std::filesystem::path& path, const std::string& text,
                    std::optional<std::filesystem::perms> mode) override;
  bool CreateDurably(const std::filesystem::path& path, const std::string& text) override;
  void Replace(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
  bool MakeFolder(const std::filesystem::path& path) override;
  FileLock Lock(const std::filesystem::path& path) override;
};

}  // namespace engine
