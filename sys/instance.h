// The single-instance locks: an advisory lock (flock) on a file named after
// the mutex name, in the lock folder (LockFolder); on a file given by its
// path; or on a folder itself, which tidying up the folder's files cannot
// take away. The kernel drops a lock when the process ends.
#pragma once

#include <string>

namespace sys {

enum class LockResult {
  kTaken,
  kHeld,    // another holder has the lock
  kNoFile,  // the lock file cannot be made, opened or locked (Error() says why)
};

// The folder of the named locks (UTF-8): $TAVRIN_LOCK_DIR, else
// $XDG_RUNTIME_DIR, else /tmp/tavrin-<uid>. Only the last is made when
// missing: a folder the environment names that does not exist is no place
// for a lock (kNoFile with ENOENT), not a sign of another holder.
std::string LockFolder();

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

  // Takes the lock called name (Shift-JIS or ASCII, e.g. "TavrinOfNalve")
  // in LockFolder(), releasing any lock held before.
  LockResult TryAcquireName(const std::string& name);
  // The same; false when another holder has it or it cannot be taken.
  bool TryAcquire(const std::string& name) { return TryAcquireName(name) == LockResult::kTaken; }
  // Takes the lock of the file at path (Shift-JIS), creating the file,
  // releasing any lock held before.
  LockResult TryAcquireAt(const std::string& path);
  // Takes the lock of the folder at path (Shift-JIS) itself, releasing any
  // lock held before. kNoFile when it is no folder or cannot be opened.
  LockResult TryAcquireFolder(const std::string& path);
  bool Held() const { return fd_ >= 0; }
  // The error number of the last kNoFile; 0 after any other result.
  int Error() const { return error_; }

  void Release();

 private:
  LockResult LockNative(const std::string& path, bool folder = false);  // path in UTF-8

  int fd_ = -1;
  int error_ = 0;
};

}  // namespace sys
