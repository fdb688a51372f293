#include "core/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "sys/fs.h"

namespace tavrin {

TextFile::~TextFile() { Close(); }

bool TextFile::Reset(const std::string& path) {
  Close();
  const int fd = open(sys::ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string contents;
  char buffer[65536];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  contents_ = std::move(contents);
  position_ = 0;
  reading_ = true;
  return true;
}

bool TextFile::Rewrite(const std::string& path) {
  Close();
  fd_ = open(sys::ToNativePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return fd_ >= 0;
}

bool TextFile::Eof() const { return !reading_ || position_ >= contents_.size(); }

bool TextFile::ReadLn(std::string& line) {
  if (Eof()) return false;
  size_t end = contents_.find('\n', position_);
  const size_t next = end == std::string::npos ? contents_.size() : end + 1;
  if (end == std::string::npos) end = contents_.size();
  if (end > position_ && contents_[end - 1] == '\r') --end;
  line.assign(contents_, position_, end - position_);
  position_ = next;
  return true;
}

bool TextFile::WriteLn(std::string_view line) {
  if (fd_ < 0) return false;
  std::string bytes(line);
  bytes += "\r\n";
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void TextFile::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  reading_ = false;
  contents_.clear();
  position_ = 0;
}

}  // namespace tavrin
