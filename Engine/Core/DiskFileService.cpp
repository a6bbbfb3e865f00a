/*
 * Does the file work through POSIX calls, which give it flushing, exclusive creation and flock
 * locks. Read and Lock report failures in what they return, while the calls that change the disk
 * throw std::system_error. Both writing calls go through WriteAll, and a descriptor guard closes
 * their files on error paths. Replace flushes only the folder, so the new file must have been
 * written durably before it.
 */
#include "Engine/Core/DiskFileService.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace fs = std::filesystem;

namespace {

// An error code of 0 means success, so EIO stands in when errno gives no cause.
[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
  throw std::system_error(error ? error : EIO, std::generic_category(), std::string(what) + " " + path.string());
}

FileReadResult Failed(const char* what, const fs::path& path, int error) {
  FileReadResult result;
  result.status = FileReadStatus::Failed;
  result.error = std::error_code(error ? error : EIO, std::generic_category());
  result.failure = std::string(what) + " " + path.string() + ": " + result.error.message();
  return result;
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the failure a deferred write may only show here.
  int Close() {
    const int r = ::close(fd_);
    // Forgotten even when close fails: the number may soon belong to another file, which the
    // destructor would then close.
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

// Writes the whole text, flushes it to the disk and closes: a full disk may only say so at the
// flush or the close.
void WriteAll(Descriptor& file, const fs::path& path, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(file.get(), data, left);
    if (n < 0) {
      // A signal interrupted the call before it wrote anything, so the same bytes are tried again.
      if (errno == EINTR) continue;
      Fail("cannot write", path, errno);
    }
    // write may take only a part: if it accepts 4 of 10 bytes, the next round starts 4 further on
    // with 6 left.
    data += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(file.get()) != 0) Fail("cannot write", path, errno);
  if (file.Close() != 0) Fail("cannot write", path, errno);
}

}  // namespace

FileReadResult DiskFileService::Read(const fs::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // ENOENT also covers a missing folder on the way and a dangling link; these give the default
    // result instead of a Failed one.
    if (errno == ENOENT) return {};
    return Failed("cannot open", path, errno);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return Failed("cannot open", path, errno);
  // Opening a folder read only succeeds, so it has to be turned away here.
  if (S_ISDIR(info.st_mode)) return Failed("cannot read", path, EISDIR);

  FileReadResult result;
  result.status = FileReadStatus::Read;
  // The size is only a hint for the reservation. The loop reads to the end of the file, so one
  // that grows meanwhile or reports size 0 is still read through.
  if (info.st_size > 0) result.text.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed("cannot read", path, errno);
    }
    result.text.append(buffer, static_cast<size_t>(n));
  }
  return result;
}

bool DiskFileService::IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

void DiskFileService::WriteDurably(const fs::path& path, const std::string& text, std::optional<fs::perms> mode) {
  // O_TRUNC empties an existing file before the new text is written, so a failure part way loses
  // the old contents. WriteAtomically therefore writes to a temporary name.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) Fail("cannot create", path, errno);
  // Exactly the mode asked for, whatever the process's umask.
  if (mode && ::fchmod(file.get(), static_cast<mode_t>(*mode) & 07777) != 0) Fail("cannot create", path, errno);
  WriteAll(file, path, text);
}

bool DiskFileService::CreateDurably(const fs::path& path, const std::string& text) {
  // O_EXCL makes the check and the creation one step: of two processes creating the same path, one
  // gets true and the other false.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    if (errno == EEXIST) return false;
    Fail("cannot create", path, errno);
  }
  // The file was made by this call, so taking it away after a failed write loses nothing that
  // stood there before.
  try {
    WriteAll(file, path, text);
  } catch (...) {
    ::unlink(path.c_str());
    throw;
  }
  return true;
}

void DiskFileService::Replace(const fs::path& from, const fs::path& to) {
  // The rename swaps the file in one step, but only within one file system; across two it fails
  // with EXDEV.
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot replace", to, errno);
  // Makes the rename itself survive a power cut.
  const fs::path folder = to.has_parent_path() ? to.parent_path() : fs::path(".");
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

void DiskFileService::Remove(const fs::path& path) {
  std::error_code error;
  // Missing paths and folders are left alone without an error. For a link to a regular file, the
  // link goes and its target stays.
  if (!fs::is_regular_file(path, error)) return;
  fs::remove(path, error);
  if (error) throw std::system_error(error, "cannot remove " + path.string());
}

bool DiskFileService::MakeFolder(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return false;
  const bool made = fs::create_directories(path, error);
  if (error) throw std::system_error(error, "cannot make the folder " + path.string());
  return made;
}

FileLock DiskFileService::Lock(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file left in a folder that can no longer be written still locks when read only.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const std::error_code error(errno, std::generic_category());
    return FileLock(FileLock::Status::Failed, -1, error, "cannot open " + path.string() + ": " + error.message());
  }
  int r;
  do {
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r == 0) return FileLock(FileLock::Status::Held, fd);
  // Kept before close, which may overwrite errno.
  const int cause = errno;
  ::close(fd);
  const std::error_code error(cause, std::generic_category());
  if (cause == EWOULDBLOCK)
    return FileLock(FileLock::Status::InUse, -1, error, path.string() + " is locked by another process");
  return FileLock(FileLock::Status::Failed, -1, error, "cannot lock " + path.string() + ": " + error.message());
}

}  // namespace engine
