#include "sys/whole_file_reader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/bytes_read.h"
#include "sys/fs.h"

namespace sys {

void WholeFileReader::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Room to spare, so that a file a little larger than the last one seldom
  // needs more.
  capacity += capacity / 4;
  std::unique_ptr<char[]> larger(new char[capacity]);
  if (size_ > 0) std::memcpy(larger.get(), buffer_.get(), size_);
  buffer_ = std::move(larger);
  capacity_ = capacity;
}

int WholeFileReader::Read(const std::string& path) {
  size_ = 0;
  const int fd = OpenToRead(path);
  if (fd < 0) return errno != 0 ? errno : EIO;
  for (;;) {
    // A full buffer: the file's size tells how much more room it needs (one
    // byte more, so that its end is seen by a read that returns nothing).
    if (size_ == capacity_) {
      struct stat info {};
      const std::size_t size =
          fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
      Grow(size >= size_ ? size + 1 : 2 * capacity_);
    }
    const ssize_t n = read(fd, buffer_.get() + size_, capacity_ - size_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno != 0 ? errno : EIO;
      close(fd);
      size_ = 0;
      return error;
    }
    if (n == 0) break;
    size_ += static_cast<std::size_t>(n);
  }
  close(fd);
  FileBytesRead += size_;
  return 0;
}

}  // namespace sys
