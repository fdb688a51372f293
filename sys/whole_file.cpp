#include "sys/whole_file.h"

#include <cerrno>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sys/atomic_file.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"

namespace sys {

IoResult<std::string> ReadWholeFile(const std::string& path) {
  std::string bytes;
  if (const int error = ReadWholeFileInto(path, bytes); error != 0) return IoResult<std::string>::Failed(error);
  return IoResult<std::string>(std::move(bytes));
}

int ReadWholeFileInto(const std::string& path, std::string& buffer) {
  buffer.clear();
  const int fd = OpenToRead(path);
  if (fd < 0) return errno != 0 ? errno : EIO;
  // Read straight into room for the file's size, so that a large file is
  // neither copied through a buffer nor moved as the string grows. One byte
  // more than the size: a read that brings exactly the size is the end of
  // the file (no second read is asked to tell), one that fills the buffer
  // tells it has grown meanwhile, and it is read on to its end.
  struct stat info {};
  const std::size_t size = fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  buffer.resize(size + 1);
  std::size_t length = 0;
  while (size == 0 || length != size) {
    if (length == buffer.size()) buffer.resize(buffer.size() * 2);
    const ssize_t n = read(fd, buffer.data() + length, buffer.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno != 0 ? errno : EIO;
      close(fd);
      buffer.clear();
      return error;
    }
    if (n == 0) break;
    length += static_cast<std::size_t>(n);
  }
  close(fd);
  buffer.resize(length);
  FileBytesRead += length;
  return 0;
}

bool IsNoFileError(int error) { return error == ENOENT || error == ENOTDIR || error == EISDIR; }

int ReadFileInPieces(const std::string& path, std::string& buffer, std::size_t piece,
                     const std::function<void(std::string_view bytes, std::size_t offset)>& visit) {
  const int fd = OpenToRead(path);
  if (fd < 0) return errno != 0 ? errno : EIO;
  if (buffer.size() < piece) buffer.resize(piece);
  std::size_t offset = 0;
  std::size_t got = 0;
  int error = 0;
  for (;;) {
    const ssize_t n = read(fd, buffer.data() + got, piece - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno != 0 ? errno : EIO;
      break;
    }
    got += static_cast<std::size_t>(n);
    FileBytesRead += static_cast<std::size_t>(n);
    // Each piece is handed on full, the last one at the file's end.
    if (got == piece || (n == 0 && got > 0)) {
      visit(std::string_view(buffer.data(), got), offset);
      offset += got;
      got = 0;
    }
    if (n == 0) break;
  }
  close(fd);
  return error;
}

IoStatus WriteWholeFile(const std::string& path, const std::string& bytes, FileAccess access) {
  AtomicFile file;
  IoStatus status = file.Open(path, access);
  if (status) status = file.Write(bytes);
  if (status) status = file.Commit();
  return status;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const size_t next = end == std::string::npos ? bytes.size() : end + 1;
    if (end == std::string::npos) end = bytes.size();
    if (end > start && bytes[end - 1] == '\r' && end < bytes.size()) --end;
    lines.emplace_back(bytes.substr(start, end - start));
    start = next;
  }
  return lines;
}

IoResult<std::vector<std::string>> ReadLines(const std::string& path) {
  const IoResult<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return IoResult<std::vector<std::string>>::Failed(bytes.Error());
  return SplitLines(*bytes);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

IoStatus WriteLines(const std::string& path, const std::vector<std::string>& lines, FileAccess access) {
  return WriteWholeFile(path, JoinLines(lines), access);
}

std::vector<int> WriteFilesTogether(const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<int> errors(files.size(), 0);
  std::vector<std::unique_ptr<AtomicFile>> opened;
  std::vector<AtomicFile*> written;
  std::vector<size_t> writtenIndex;
  for (size_t i = 0; i < files.size(); ++i) {
    auto file = std::make_unique<AtomicFile>();
    if (const IoStatus opened = file->Open(files[i].first); !opened) {
      errors[i] = opened.Error();
      continue;
    }
    file->Write(files[i].second);
    written.push_back(file.get());
    writtenIndex.push_back(i);
    opened.push_back(std::move(file));
  }
  const std::vector<int> committed = AtomicFile::CommitAll(written);
  for (size_t k = 0; k < committed.size(); ++k) errors[writtenIndex[k]] = committed[k];
  return errors;
}

IoStatus WriteLinesIfChanged(const std::string& path, const std::vector<std::string>& lines, FileAccess access) {
  const std::string bytes = JoinLines(lines);
  if (const IoResult<std::string> held = ReadWholeFile(path); held && *held == bytes) {
    if (access != FileAccess::kOwnerOnly || ::chmod(ToNativePath(path).c_str(), 0600) == 0) return IoStatus();
    return IoStatus::Failed(errno);
  }
  return WriteWholeFile(path, bytes, access);
}

}  // namespace sys
