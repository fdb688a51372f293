// A file written beside its target and put in place only when complete, so a
// reader sees the old contents or the new, never a half-written file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sys/temp_files.h"

namespace sys {

// Who may read a file that AtomicFile writes.
enum class FileAccess {
  kDefault,    // the default mode, or the mode of the file replaced
  kOwnerOnly,  // 0600 whatever the file replaced had: for secrets
};

// Usage: Open(path), Write(...) any number of times, Commit(). A file never
// committed is removed when the object goes away or on Discard(); the target
// is untouched then. Not copyable or movable.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates an empty temporary file in the folder of path (Shift-JIS), with
  // the mode that access gives from the start. False when the folder is
  // missing or cannot take a file.
  // REQUIRES: not open.
  bool Open(const std::string& path, FileAccess access = FileAccess::kDefault);

  // Appends bytes. False on a write error; Commit() then fails too.
  bool Write(const void* data, size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

  // Syncs the file and renames it over the target. On failure the temporary
  // file is removed and the target is unchanged. Closed afterwards either way.
  bool Commit();
  // As Commit, without waiting for the disk: for files the program can make
  // again (caches), which after a system crash may be found empty or torn
  // and must be checked when read.
  bool CommitUnsynced();

  // Removes the temporary file. Does nothing when not open.
  void Discard();

  // The error number of the call that made Open, Write or Commit fail; 0
  // while nothing failed.
  int Error() const { return error_; }

  // Commits files as Commit does each, but waits for the disk once for them
  // all rather than once a file: the write-back of every file starts before
  // any is synced, and each folder is synced once after the renames. For
  // each file, 0 when it was committed, else the errno of the failure (its
  // temporary file removed, its target unchanged).
  static std::vector<int> CommitAll(const std::vector<AtomicFile*>& files);

 private:
  // Commit, waiting for the disk when durable.
  bool Finish(bool durable);

  // Keeps errno (EIO when it says nothing) as the error of the failure.
  void Fail();

  int fd_ = -1;
  bool failed_ = false;
  int error_ = 0;
  std::string tempPath_;    // UTF-8
  std::string targetPath_;  // UTF-8
};

}  // namespace sys
