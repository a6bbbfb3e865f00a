#pragma once
#include <string>
#include <system_error>

namespace engine {

// An exclusive advisory lock on a file, held for as long as this object lives. The system frees
// it when the process ends however it ends, so a killed run leaves no stale lock behind.
// FileService::Lock takes one; moving hands the lock on.
class FileLock {
 public:
  enum class Status {
    Held,    // this process holds the lock
    InUse,   // another open of the file holds it (another running game)
    Failed,  // the file could not be opened or locked: error() and failure() say why
  };

  FileLock() = default;  // Failed, with no reason: holds nothing
  // Takes over `descriptor` (an open file that is locked), or holds nothing for InUse and Failed.
  FileLock(Status status, int descriptor, std::error_code error = {}, std::string failure = {});
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Held; }
  const std::error_code& error() const { return error_; }
  // Names the file (InUse and Failed).
  const std::string& failure() const { return failure_; }

 private:
  void Release();

  Status status_ = Status::Failed;
  int descriptor_ = -1;
  std::error_code error_;
  std::string failure_;
};

}  // namespace engine
