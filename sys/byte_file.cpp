/*
 * Wraps one file descriptor and keeps the file position in position_, which goes along with each
 * read and write as its offset. Open sets up the descriptor, Seek only stores a new position, and
 * Read and Write advance it by the bytes they really moved. An fd_ of -1 marks a closed file and
 * is tested before the descriptor is used. Read returns a byte count, so its errors go to
 * readError_ instead.
 */
#include "sys/byte_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "sys/bytes_read.h"
#include "sys/fs.h"

namespace sys {

ByteFile::~ByteFile() { Close(); }

// Leaves other with fd_ at -1, so its destructor closes nothing and the descriptor keeps a single
// owner.
ByteFile::ByteFile(ByteFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      position_(std::exchange(other.position_, 0)),
      readError_(std::exchange(other.readError_, 0)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  // Without this test, moving a file onto itself would close it and then take over the -1.
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    position_ = std::exchange(other.position_, 0);
    readError_ = std::exchange(other.readError_, 0);
  }
  return *this;
}

IoStatus ByteFile::Open(const std::string& path, Mode mode) {
  Close();
  if (mode == Mode::kReadOnly) {
    const IoResult<FileToRead> file = OpenToRead(path);
    if (!file) return file.Status();
    fd_ = file->fd;
    return IoStatus();
  }
  // Without waiting and without taking a terminal, as OpenToRead opens.
  int flags = O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (mode == Mode::kCreate) flags |= O_CREAT | O_TRUNC;
  if (mode == Mode::kOpenOrCreate) flags |= O_CREAT;
  if (mode == Mode::kCreateNew) flags |= O_CREAT | O_EXCL;
  fd_ = open(ToNativePath(path).c_str(), flags, 0666);
  if (fd_ < 0) {
    const int error = errno;
    // A socket, or a device without its driver, refuses the open itself.
    return IoStatus::Failed(error == ENXIO || error == ENODEV ? kNotRegularFile : error);
  }
  // A FIFO has no positions to read or write at. A device is let be: a
  // write to /dev/full fails as one to a full disk does.
  struct stat info {};
  int error = 0;
  if (fstat(fd_, &info) != 0) error = errno;
  else if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) error = kNotRegularFile;
  if (error == 0) return IoStatus();
  // error already holds the cause, since the close in here may change errno.
  Close();
  return IoStatus::Failed(error);
}

IoStatus ByteFile::Seek(std::uint64_t offset) {
  if (fd_ < 0) return IoStatus::Failed(EBADF);
  position_ = offset;
  return IoStatus();
}

IoResult<std::uint64_t> ByteFile::Size() const {
  struct stat st;
  if (fd_ < 0) return IoResult<std::uint64_t>::Failed(EBADF);
  if (fstat(fd_, &st) != 0) return IoResult<std::uint64_t>::Failed(errno);
  return static_cast<std::uint64_t>(st.st_size);
}

size_t ByteFile::Read(void* buffer, size_t size) {
  readError_ = 0;
  if (fd_ < 0) {
    readError_ = EBADF;
    return 0;
  }
  const IoResult<std::size_t> got = ReadUpToAt(fd_, position_, static_cast<char*>(buffer), size);
  if (!got) {
    // ReadError() of 0 tells the caller that the file simply ended, so a failure without a number
    // becomes EIO. The position stays where it was.
    readError_ = got.Error() != 0 ? got.Error() : EIO;
    return 0;
  }
  const size_t done = *got;
  position_ += done;
  FileBytesRead += done;
  return done;
}

IoStatus ByteFile::Write(const void* data, size_t size) {
  if (fd_ < 0) return IoStatus::Failed(EBADF);
  const char* p = static_cast<const char*>(data);
  size_t done = 0;
  IoStatus status;
  while (done < size) {
    // pwrite may take only part of the bytes: if 60 of 100 are taken, the next round asks for the
    // other 40 at position_ + 60.
    const ssize_t n = pwrite(fd_, p + done, size - done, static_cast<off_t>(position_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing without a reason: the disk is full.
      status = IoStatus::Failed(n < 0 ? errno : ENOSPC);
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Also runs after a failure, so the position then stands just behind the bytes that did reach
  // the file.
  position_ += done;
  return status;
}

IoStatus ByteFile::Truncate(std::uint64_t size) {
  if (fd_ < 0) return IoStatus::Failed(EBADF);
  return ftruncate(fd_, static_cast<off_t>(size)) == 0 ? IoStatus() : IoStatus::Failed(errno);
}

std::optional<FileStamp> ByteFile::Stamp() const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) return std::nullopt;
  return StampOfStat(st);
}

std::optional<FileStamp> ByteFile::StampSetBack() {
  if (fd_ < 0) return std::nullopt;
  // Without sys:: the name would find this member function, which takes no argument.
  return sys::StampSetBack(fd_);
}

void ByteFile::Close() {
  if (fd_ >= 0) close(fd_);
  // Makes a further Close harmless; Open, the move assignment and the destructor all call it
  // whether or not a file is open.
  fd_ = -1;
  position_ = 0;
}

}  // namespace sys
