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

ByteFile::ByteFile(ByteFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), position_(std::exchange(other.position_, 0)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    position_ = std::exchange(other.position_, 0);
  }
  return *this;
}

bool ByteFile::Open(const std::string& path, Mode mode) {
  Close();
  int flags = (mode == Mode::kReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (mode == Mode::kCreate) flags |= O_CREAT | O_TRUNC;
  if (mode == Mode::kOpenOrCreate) flags |= O_CREAT;
  if (mode == Mode::kCreateNew) flags |= O_CREAT | O_EXCL;
  fd_ = open(ToNativePath(path).c_str(), flags, 0666);
  return fd_ >= 0;
}

bool ByteFile::Seek(std::uint64_t offset) {
  if (fd_ < 0) return false;
  position_ = offset;
  return true;
}

std::optional<std::uint64_t> ByteFile::Size() const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

size_t ByteFile::Read(void* buffer, size_t size) {
  if (fd_ < 0) return 0;
  char* p = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pread(fd_, p + done, size - done, static_cast<off_t>(position_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return 0;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  position_ += done;
  FileBytesRead += done;
  return done;
}

bool ByteFile::Write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = pwrite(fd_, p + done, size - done, static_cast<off_t>(position_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  position_ += done;
  return done == size;
}

bool ByteFile::Truncate(std::uint64_t size) {
  return fd_ >= 0 && ftruncate(fd_, static_cast<off_t>(size)) == 0;
}

void ByteFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  position_ = 0;
}

}  // namespace sys
