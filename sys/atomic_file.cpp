/*
 * Writes a file under a temporary name in the target's own folder and renames it over the target
 * once every step has succeeded. Open, Write and a commit run in that order; fd_ tells whether a
 * file is open, and writeError_ carries a failed write forward so that the commit refuses the
 * rename. Finish serves both single commits, while CommitAll runs the same steps over many files
 * to share the waiting. Discard, which the destructor also calls, closes and removes a file that
 * was not committed.
 */
#include "sys/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/native_path.h"
#include "sys/temp_files.h"

namespace sys {
namespace {

// The temporary file goes in this folder because rename cannot cross file systems. "a/b.dat" gives
// "a", "b.dat" gives "." and "/b.dat" gives "/".
std::string FolderOf(const std::string& nativePath) {
  const size_t slash = nativePath.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return nativePath.substr(0, slash);
}

// Makes a rename in folder durable; file systems that cannot sync a folder are fine.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

IoStatus AtomicFile::Open(const std::string& path, FileAccess access) {
  targetPath_ = ToNativePath(path);
  const std::string folder = FolderOf(targetPath_);
  int error = EEXIST;
  // Only a name already taken (EEXIST) is worth another try under a new name; any other error ends
  // the loop. After 100 taken names EEXIST itself is reported.
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    tempPath_ = folder + "/" + TempFileName();
    fd_ = open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
               access == FileAccess::kOwnerOnly ? 0600 : 0666);
    if (fd_ < 0) error = errno;
    if (fd_ < 0 && error != EEXIST) break;
  }
  if (fd_ < 0) return IoStatus::Failed(error);
  writeError_ = 0;
  struct stat st;
  if (access == FileAccess::kOwnerOnly) {
    fchmod(fd_, 0600);
  } else if (stat(targetPath_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // The umask narrows the mode passed to open, so the replaced file's permission bits are set
    // explicitly; otherwise the rename would change them.
    fchmod(fd_, st.st_mode & 07777);
  }
  return IoStatus();
}

IoStatus AtomicFile::Write(const void* data, size_t size) {
  if (fd_ < 0) return IoStatus::Failed(EBADF);
  // After a failed write the contents have a hole, so later bytes are refused with the same error.
  if (writeError_ != 0) return IoStatus::Failed(writeError_);
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing without a reason: the disk is full.
      writeError_ = n < 0 && errno != 0 ? errno : ENOSPC;
      return IoStatus::Failed(writeError_);
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return IoStatus();
}

IoStatus AtomicFile::Commit() { return Finish(true); }

IoStatus AtomicFile::CommitUnsynced() { return Finish(false); }

IoStatus AtomicFile::Finish(bool durable) {
  if (fd_ < 0) return IoStatus::Failed(EBADF);
  int error = writeError_;
  if (error == 0 && durable && fsync(fd_) != 0) error = errno;
  // close can report a late write error, which must stop the rename; an error found earlier is
  // kept as the cause.
  if (close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  if (error == 0 && rename(tempPath_.c_str(), targetPath_.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(tempPath_.c_str());
    return IoStatus::Failed(error);
  }
  if (durable) SyncFolder(FolderOf(targetPath_));
  return IoStatus();
}

std::vector<int> AtomicFile::CommitAll(const std::vector<AtomicFile*>& files) {
  for (AtomicFile* file : files) {
    // Only starts the write-back, so the disk works on all the files while the loop below waits
    // for the first. The fsync there still does the waiting and reports errors.
    if (file->fd_ >= 0 && file->writeError_ == 0) sync_file_range(file->fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  std::vector<int> errors;
  std::vector<std::string> folders;
  for (AtomicFile* file : files) {
    errno = 0;
    if (file->fd_ < 0 || file->writeError_ != 0) {
      // Picked before Discard, which sets fd_ to -1 and would make a write error look like EBADF.
      const int error = file->fd_ < 0 ? EBADF : file->writeError_;
      file->Discard();
      errors.push_back(error);
      continue;
    }
    bool ok = fsync(file->fd_) == 0;
    int error = ok ? 0 : errno;
    if (close(file->fd_) != 0 && ok) {
      ok = false;
      error = errno;
    }
    file->fd_ = -1;
    if (ok && rename(file->tempPath_.c_str(), file->targetPath_.c_str()) != 0) {
      ok = false;
      error = errno;
    }
    if (!ok) {
      unlink(file->tempPath_.c_str());
      errors.push_back(error != 0 ? error : EIO);
      continue;
    }
    errors.push_back(0);
    const std::string folder = FolderOf(file->targetPath_);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  return errors;
}

void AtomicFile::Discard() {
  if (fd_ < 0) return;
  close(fd_);
  // With fd_ at -1 a second call returns at once and does not unlink the name again.
  fd_ = -1;
  unlink(tempPath_.c_str());
}

}  // namespace sys
