#pragma once
// Save records and the store that keeps them as JSON files in the persistent data folder, one
// file per save name ("player", "setting"): no extension, no sub-folder.
//
// LoadWithOutcome tells the caller which of five things happened (SaveLoadOutcome):
//   Loaded      the file was read back into the record and its Loaded() has run;
//   Missing     there is no file: a new record (InitAsNew);
//   BadContent  the file could be read but not turned back into a record: it is first copied
//               beside itself as "<name>.unreadable-YYYYMMDD-HHMMSS" (the copy read back and
//               found whole), then a new record;
//   CopyFailed  as BadContent, but no whole copy could be kept (a full disk): no record, the
//               file is untouched and no part of a copy is left;
//   ReadFailed  something is at the path but cannot be read (refused permission, a folder in
//               the file's place, an I/O error): no record, the file is untouched and nothing
//               is logged.
// After CopyFailed and ReadFailed saving could destroy the only copy of what the player had, so
// the caller must not start a new game over it; the game stops with the reason.
// Load is the short form for callers that want a record or an exception: it throws
// std::system_error on CopyFailed and ReadFailed and otherwise gives the record.
//
// Save writes a temporary file beside the old one and renames it over it (FileService), so a
// crash, a kill or a full disk in the middle of a save leaves the previous file whole. A data
// folder that has gone since is made again first.

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>

#include "Engine/Core/FileService.h"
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

enum class SaveLoadOutcome { Loaded, Missing, BadContent, CopyFailed, ReadFailed };

template <class T>
struct SaveLoadResult {
  SaveLoadOutcome outcome = SaveLoadOutcome::Missing;
  // The loaded or new record; null on CopyFailed and ReadFailed.
  std::shared_ptr<T> record;
  // BadContent, CopyFailed and ReadFailed: what went wrong, naming the file.
  std::string failure;
  // CopyFailed and ReadFailed: the platform's error.
  std::error_code error;

  // Nothing may be written over the file (CopyFailed, ReadFailed).
  bool mustStop() const { return outcome == SaveLoadOutcome::CopyFailed || outcome == SaveLoadOutcome::ReadFailed; }
};

class SaveDataHelper {
 public:
  // Shared by every write and read; the game registers its tagged classes here before the first
  // load.
  static engine::SerializerSettings& SerializerSettings();
  // The persistent data folder, asked for at every use.
  static std::filesystem::path PATH_SAVE();
  static std::filesystem::path PathOf(const std::string& name);

  // Writes the whole record to the file `name`, replacing it. Failures reach the caller as
  // std::system_error; the file then holds what it held before.
  template <class T>
  static void Save(const T& data, const std::string& name) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    WriteSave(engine::Serialize(data, SerializerSettings()), name);
  }

  // What the file `name` holds, and how reading it went (see the top of this file).
  template <class T>
  static SaveLoadResult<T> LoadWithOutcome(const std::string& name) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    const std::filesystem::path path = PathOf(name);
    SaveLoadResult<T> result;
    engine::FileReadResult file = engine::FileService::current().Read(path);
    if (file.status == engine::FileReadStatus::Missing) {
      LogNewSave(path);
      result.record = NewSave<T>();
      return result;
    }
    if (file.status == engine::FileReadStatus::Failed) {
      result.outcome = SaveLoadOutcome::ReadFailed;
      result.failure = std::move(file.failure);
      result.error = file.error;
      return result;
    }
    StripByteOrderMark(file.text);
    try {
      std::shared_ptr<T> record = engine::Deserialize<T>(file.text, SerializerSettings());
      if (!record) ThrowNoRecord();
      record->Loaded();
      LogLoaded(path);
      result.outcome = SaveLoadOutcome::Loaded;
      result.record = std::move(record);
      return result;
    } catch (const std::exception& e) {
      result.failure = path.string() + ": " + e.what();
    } catch (...) {
      result.failure = path.string() + ": an unknown failure";
    }
    if (!KeepUnreadable(path, result.failure, result.error)) {
      result.outcome = SaveLoadOutcome::CopyFailed;
      return result;
    }
    result.outcome = SaveLoadOutcome::BadContent;
    result.record = NewSave<T>();
    return result;
  }

  // The record in the file `name`, or a new one; never null. Throws std::system_error when the
  // file is there but cannot be read or cannot be kept (ReadFailed, CopyFailed), leaving it
  // untouched.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    SaveLoadResult<T> result = LoadWithOutcome<T>(name);
    if (result.mustStop()) throw std::system_error(result.error, result.failure);
    return std::move(result.record);
  }

  // A new record with new-game values (InitAsNew, not Loaded).
  template <class T>
  static std::shared_ptr<T> NewSave() {
    static_assert(std::is_base_of_v<ISaveData, T>);
    auto record = std::make_shared<T>();
    record->InitAsNew();
    return record;
  }

  // Reads the file `name` into `result`: true when the file exists; when nothing is there
  // `result` becomes null and the answer is false. Nothing is caught; a file that cannot be read
  // throws std::system_error.
  template <class T>
  static bool TryLoad(const std::string& name, std::shared_ptr<T>& result) {
    static_assert(std::is_base_of_v<ISaveData, T>);
    const std::filesystem::path path = PathOf(name);
    LogLoaded(path);
    engine::FileReadResult file = engine::FileService::current().Read(path);
    if (file.status == engine::FileReadStatus::Missing) {
      result = nullptr;
      return false;
    }
    if (file.status == engine::FileReadStatus::Failed) throw std::system_error(file.error, file.failure);
    StripByteOrderMark(file.text);
    result = engine::Deserialize<T>(file.text, SerializerSettings());
    if (!result) ThrowNoRecord();
    result->Loaded();
    return true;
  }

  // Deletes the file `name` when it exists.
  static void Delete(const std::string& name);
  static bool HasSave(const std::string& name);

 private:
  static void StripByteOrderMark(std::string& text);
  static void WriteSave(const std::string& text, const std::string& name);
  [[noreturn]] static void ThrowNoRecord();
  static void LogNewSave(const std::filesystem::path& path);
  static void LogLoaded(const std::filesystem::path& path);
  // Logs the failure and keeps a copy of the file; then logs the fall-back to a new record and
  // answers true, or, when no whole copy could be kept, adds why to `failure` and `error` and
  // answers false.
  static bool KeepUnreadable(const std::filesystem::path& path, std::string& failure, std::error_code& error);
};

}  // namespace Quilmar
