#include "Runtime/Common/SaveData.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define QUILMAR_HAS_FSYNC 1
#endif

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace Quilmar {
namespace fs = std::filesystem;

std::function<void(const fs::path&)> SaveDataHelper::testHookBeforeReplace;

namespace {

[[noreturn]] void FailFile(const char* what, const fs::path& path, int error) {
  throw std::system_error(error, std::generic_category(), std::string(what) + " " + path.string());
}

// The whole text, flushed to the disk before it is closed.
void WriteWholeFile(const fs::path& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) FailFile("cannot create", path, errno);
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
  int error = errno;
#ifdef QUILMAR_HAS_FSYNC
  if (ok && ::fsync(::fileno(file)) != 0) ok = false, error = errno;
#endif
  if (std::fclose(file) != 0 && ok) ok = false, error = errno;
  if (!ok) FailFile("cannot write", path, error ? error : EIO);
}

// Makes the rename itself survive a power cut.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifdef QUILMAR_HAS_FSYNC
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#endif
}

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef QUILMAR_HAS_FSYNC
  localtime_r(&now, &local);
#else
  local = *std::localtime(&now);
#endif
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

engine::SerializerSettings& SaveDataHelper::SerializerSettings() {
  static engine::SerializerSettings settings;
  return settings;
}

fs::path SaveDataHelper::PATH_SAVE() {
  return engine::Paths::persistentDataPath();
}

fs::path SaveDataHelper::PathOf(const std::string& name) {
  return PATH_SAVE() / name;
}

bool SaveDataHelper::Exists(const fs::path& path) {
  return fs::is_regular_file(path);
}

bool SaveDataHelper::HasSave(const std::string& name) {
  return Exists(PathOf(name));
}

void SaveDataHelper::Delete(const std::string& name) {
  const fs::path path = PathOf(name);
  engine::Log::Info("删除存档: " + path.string());
  if (Exists(path)) fs::remove(path);
}

std::string SaveDataHelper::ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FailFile("cannot open", path, errno ? errno : EIO);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) FailFile("cannot read", path, EIO);
  std::string s = std::move(text).str();
  // An editor may have put a byte-order mark in front.
  if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

void SaveDataHelper::WriteSave(const std::string& text, const std::string& name) {
  const fs::path path = PathOf(name);
  fs::path temporary = path;
  temporary += ".saving";
  try {
    WriteWholeFile(temporary, text);
    if (testHookBeforeReplace) testHookBeforeReplace(temporary);
    fs::rename(temporary, path);
  } catch (...) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
  SyncFolder(path.parent_path());
  engine::Log::Info("保存存档: " + path.string());
}

void SaveDataHelper::ThrowNoRecord() {
  throw engine::SerializationError("the file holds no record (it is empty or null)");
}

void SaveDataHelper::LogNewSave(const fs::path& path) {
  engine::Log::Info("新建存档: " + path.string());
}

void SaveDataHelper::LogLoaded(const fs::path& path) {
  engine::Log::Info("读取存档: " + path.string());
}

void SaveDataHelper::ReportUnreadable(const fs::path& path, const char* failure) {
  engine::Log::Error(path.string() + ": " + failure);
  // Keep what the player had before the next save replaces it.
  const std::string base = path.string() + ".unreadable-" + LocalStamp();
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    const fs::path copy = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    error.clear();
    if (fs::copy_file(path, copy, fs::copy_options::none, error)) {
      engine::Log::Info("已保留无法读取的存档: " + copy.string());
      break;
    }
    if (error != std::errc::file_exists) break;
  }
  if (error) engine::Log::Error("cannot keep a copy of " + path.string() + ": " + error.message());
  engine::Log::Info("读取存档失败，新建存档: " + path.string());
}

}  // namespace Quilmar
