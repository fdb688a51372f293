// The single-instance locks: an advisory lock (flock) on a file named after
// the mutex name, in $TAVRIN_LOCK_DIR, else $XDG_RUNTIME_DIR, else
// /tmp/tavrin-<uid>; on a file given by its path; or on a folder itself,
// which tidying up the folder's files cannot take away. The kernel drops a
// lock when the process ends.
#pragma once

#include <string>

namespace sys {

enum class LockResult {
  kTaken,
  kHeld,    // another holder has the lock
  kNoFile,  // the lock file cannot be made or opened
};

// Holds the lock from TryAcquire until Release or destruction. Movable, not
// copyable. The descriptor is not inherited by programs started from here.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock called name (Shift-JIS or ASCII, e.g. "TavrinOfNalve"),
  // releasing any lock held before. False when another holder has it or the
  // lock file cannot be opened.
  bool TryAcquire(const std::string& name);
  // Takes the lock of the file at path (Shift-JIS), creating the file,
  // releasing any lock held before.
  LockResult TryAcquireAt(const std::string& path);
  // Takes the lock of the folder at path (Shift-JIS) itself, releasing any
  // lock held before. kNoFile when it is no folder or cannot be opened.
  LockResult TryAcquireFolder(const std::string& path);
  bool Held() const { return fd_ >= 0; }

  void Release();

 private:
  LockResult LockNative(const std::string& path, bool folder = false);  // path in UTF-8

  int fd_ = -1;
};

}  // namespace sys
