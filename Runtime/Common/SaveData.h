#pragma once
// Save records and the store that keeps them as JSON files in the persistent data folder, one
// file per save name ("player", "setting"): no extension, no sub-folder.
//
// Load never gives nothing: a missing file, or one that cannot be turned back into a record,
// yields a new record (InitAsNew). A file that exists but cannot be read from disk is a failure
// for the caller. An unreadable file is first copied beside itself as
// "<name>.unreadable-YYYYMMDD-HHMMSS" so the next Save destroys nothing.
//
// Save writes a temporary file beside the old one and renames it over it, so a crash, a kill or
// a full disk in the middle of a save leaves the previous file whole.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Json/JsonSerializer.h"

namespace Quilmar {

// A save record: a reflected class with a parameterless constructor.
class ISaveData {
 public:
  virtual ~ISaveData() = default;
  // Fills a freshly constructed record with new-game values.
  virtual void InitAsNew() = 0;
  // Runs right after a record has been read from its file, never after InitAsNew.
  virtual void Loaded() = 0;
  virtual void Sync(ISaveData& save) = 0;
};

class SaveDataHelper {
 public:
  // Shared by every write and read; the game registers its tagged classes here before the first
  // load.
  static engine::SerializerSettings& SerializerSettings();
  // The persistent data folder, asked for at every use.
  static std::filesystem::path PATH_SAVE();
  static std::filesystem::path PathOf(const std::string& name);

  // Writes the whole record to the file `name`, replacing it. Failures reach the caller.
  template <class T>
  static void Save(const T& data, const std::string& name) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    WriteSave(engine::Serialize(data, SerializerSettings()), name);
  }

  // The record in the file `name`, or a new one; never null.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    const std::filesystem::path path = PathOf(name);
    if (!Exists(path)) {
      LogNewSave(path);
      return NewSave<T>();
    }
    const std::string text = ReadText(path);
    try {
      std::shared_ptr<T> record = engine::Deserialize<T>(text, SerializerSettings());
      if (!record) ThrowNoRecord();
      record->Loaded();
      LogLoaded(path);
      return record;
    } catch (const std::exception& e) {
      ReportUnreadable(path, e.what());
    } catch (...) {
      ReportUnreadable(path, "an unknown failure");
    }
    return NewSave<T>();
  }

  // A new record with new-game values (InitAsNew, not Loaded).
  template <class T>
  static std::shared_ptr<T> NewSave() {
    static_assert(std::is_base_of_v<ISaveData, T>);
    auto record = std::make_shared<T>();
    record->InitAsNew();
    return record;
  }

  // Reads the file `name` into `result`: true when the file exists; otherwise `result` becomes
  // null and the answer is false. Nothing is caught.
  template <class T>
  static bool TryLoad(const std::string& name, std::shared_ptr<T>& result) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    const std::filesystem::path path = PathOf(name);
    LogLoaded(path);
    if (!Exists(path)) {
      result = nullptr;
      return false;
    }
    result = engine::Deserialize<T>(ReadText(path), SerializerSettings());
    if (!result) ThrowNoRecord();
    result->Loaded();
    return true;
  }

  // Deletes the file `name` when it exists.
  static void Delete(const std::string& name);
  static bool HasSave(const std::string& name);

  // Test-only: runs after a save's temporary file is complete and closed, just before it
  // replaces the old file. A test throws from it to stand for a crash in between.
  static std::function<void(const std::filesystem::path& temporary)> testHookBeforeReplace;

 private:
  static bool Exists(const std::filesystem::path& path);
  static std::string ReadText(const std::filesystem::path& path);
  static void WriteSave(const std::string& text, const std::string& name);
  [[noreturn]] static void ThrowNoRecord();
  static void LogNewSave(const std::filesystem::path& path);
  static void LogLoaded(const std::filesystem::path& path);
  // Logs the failure, keeps a copy of the file and logs the fall-back to a new record.
  static void ReportUnreadable(const std::filesystem::path& path, const char* failure);
};

}  // namespace Quilmar
