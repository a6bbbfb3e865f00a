/*
 * Handles save files on disk: it builds their paths, checks, deletes and writes them, and keeps a
 * copy of one that could not be read. Names resolve through PathOf into the persistent data
 * folder, and file operations go through the current FileService.
 */
#include "Runtime/Common/SaveData.h"

#include <ctime>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace Quilmar {
namespace fs = std::filesystem;

namespace {

// Eight date digits, a hyphen and six time digits: 15 characters plus the terminator, within the
// buffer, and without separators that a file name could not hold.
std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

// One shared object, made on the first call and returned by reference, so a change made through it
// is seen by later callers.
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

bool SaveDataHelper::HasSave(const std::string& name) {
  return engine::FileService::current().IsFile(PathOf(name));
}

void SaveDataHelper::Delete(const std::string& name) {
  const fs::path path = PathOf(name);
  engine::Log::Info("删除存档: " + path.string());
  engine::FileService::current().Remove(path);
}

// A text shorter than three bytes, even an empty one, compares unequal and stays as it is.
void SaveDataHelper::StripByteOrderMark(std::string& text) {
  // An editor may have put one in front.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

void SaveDataHelper::WriteSave(const std::string& text, const std::string& name) {
  const fs::path path = PathOf(name);
  engine::FileService& files = engine::FileService::current();
  // The folder can be taken away while the game runs; the log goes back into it too.
  if (files.MakeFolder(PATH_SAVE())) {
    // Reopened before the message is logged, so that the message goes to the log in the new
    // folder.
    engine::Log::ReopenFile();
    engine::Log::Error("the data folder was gone and has been made again: " + PATH_SAVE().string());
  }
  files.WriteAtomically(path, text);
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

// Returns true once a copy exists, leaving `error` untouched. On false, `error` is set and the
// reason is appended to `failure`, for the caller to act on.
bool SaveDataHelper::KeepUnreadable(const fs::path& path, std::string& failure, std::error_code& error) {
  engine::Log::Error(failure);
  // Keep what the player had before the next save replaces it.
  engine::FileService& files = engine::FileService::current();
  const std::string base = path.string() + ".unreadable-" + LocalStamp();
  try {
    // Tries the plain name, then the suffixes -2 to -999. A false result from CopyToNew moves on
    // to the next name, so files saved within the same second can each get their own copy.
    for (int n = 1; n < 1000; ++n) {
      const fs::path copy = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
      if (files.CopyToNew(path, copy)) {
        engine::Log::Info("已保留无法读取的存档: " + copy.string());
        engine::Log::Info("读取存档失败，新建存档: " + path.string());
        return true;
      }
    }
    // Caught just below, so that running out of names is reported in the same way as a failed
    // copy.
    throw std::system_error(std::make_error_code(std::errc::file_exists), "every name for a copy is taken");
  } catch (const std::system_error& e) {
    // This handler has to stand before the one for std::exception, its base class, or the specific
    // error code would be lost to the general io_error.
    error = e.code();
    failure += std::string(" (and no copy of it could be kept: ") + e.what() + ")";
  } catch (const std::exception& e) {
    error = std::make_error_code(std::errc::io_error);
    failure += std::string(" (and no copy of it could be kept: ") + e.what() + ")";
  }
  engine::Log::Error("no copy of " + path.string() + " could be kept, so it stays as it is");
  return false;
}

}  // namespace Quilmar
