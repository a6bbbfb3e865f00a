/*
 * Ties a file lock to the descriptor that carries it: moving hands the descriptor on, and
 * destruction or assignment closes the one held.
 */
#include "Engine/Core/FileLock.h"

#include <unistd.h>

#include <utility>

namespace engine {

FileLock::FileLock(Status status, int descriptor, std::error_code error, std::string failure)
    : status_(status), descriptor_(descriptor), error_(error), failure_(std::move(failure)) {}

FileLock::~FileLock() {
  Release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : status_(other.status_),
      descriptor_(std::exchange(other.descriptor_, -1)),
      error_(other.error_),
      failure_(std::move(other.failure_)) {
  // With descriptor -1 and status Failed, the emptied source neither closes the lock's descriptor
  // nor still claims to hold it.
  other.status_ = Status::Failed;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Self-assignment is excluded above, since this would drop the very lock being kept.
    Release();
    status_ = std::exchange(other.status_, Status::Failed);
    descriptor_ = std::exchange(other.descriptor_, -1);
    error_ = other.error_;
    failure_ = std::move(other.failure_);
  }
  return *this;
}

void FileLock::Release() {
  // Closing the descriptor is what lets go of the lock.
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

}  // namespace engine
