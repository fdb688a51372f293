#include "sys/whole_file_reader.h"

#include <cerrno>
#include <unistd.h>

#include "sys/bytes_read.h"
#include "sys/fs.h"

namespace sys {

void WholeFileReader::Grow(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Room to spare, so that a file a little larger than the last one seldom
  // needs more.
  capacity += capacity / 4;
  buffer_.reset(new char[capacity]);
  capacity_ = capacity;
}

int WholeFileReader::Read(const std::string& path) {
  size_ = 0;
  const IoResult<FileToRead> file = OpenToRead(path);
  if (!file) return file.Error();
  Grow(file->size);
  const IoResult<std::size_t> got = ReadUpTo(file->fd, buffer_.get(), file->size);
  close(file->fd);
  if (!got) return got.Error();
  size_ = *got;
  FileBytesRead += size_;
  return 0;
}

}  // namespace sys
