/*
 * Takes locks with flock on an open descriptor; fd_ alone tells whether one is held. Names and
 * paths are turned into native paths and meet in LockNative, which tries once without waiting. A
 * lock held elsewhere is told apart from other failures, whose errno goes to error_.
 */
#include "sys/instance.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "sys/fs.h"
#include "sys/text.h"

namespace sys {

std::string LockFolder() {
  for (const char* name : {"TAVRIN_LOCK_DIR", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  const std::string folder = "/tmp/tavrin-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  return folder;
}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

LockResult InstanceLock::TryAcquireName(const std::string& name) {
  std::string fileName = SjisToUtf8(name);
  // Separators become '_' so that the name stays one file: "a/b" gives "a_b.lock". This comes
  // after the conversion because a Shift-JIS double-byte character may contain the byte of a
  // backslash.
  std::replace(fileName.begin(), fileName.end(), '/', '_');
  std::replace(fileName.begin(), fileName.end(), '\\', '_');
  return LockNative(LockFolder() + "/" + fileName + ".lock");
}

LockResult InstanceLock::TryAcquireAt(const std::string& path) { return LockNative(ToNativePath(path)); }

LockResult InstanceLock::TryAcquireFolder(const std::string& path) { return LockNative(ToNativePath(path), true); }

LockResult InstanceLock::LockNative(const std::string& path, bool folder) {
  // flock counts two opens of one file as separate holders, even within one process, so taking the
  // same lock again without this release would give kHeld.
  Release();
  error_ = 0;
  fd_ = folder ? open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
               : open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = errno != 0 ? errno : EIO;
    return LockResult::kNoFile;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Only a lock someone holds is another holder; a file system without
    // locks (ENOLCK) or any other failure is no lock at all.
    const int error = errno;
    // Closing the descriptor may change errno, hence the copy taken before.
    Release();
    if (error == EWOULDBLOCK) return LockResult::kHeld;
    error_ = error != 0 ? error : EIO;
    return LockResult::kNoFile;
  }
  return LockResult::kTaken;
}

void InstanceLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace sys
