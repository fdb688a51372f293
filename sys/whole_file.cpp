#include "sys/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <fcntl.h>
#include <sys/mman.h>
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

namespace {

// Past this size the room for a file is made present in one call rather
// than a page at a time as it is first written (a fault each, which costs
// much more under some virtual machines than the copy itself).
constexpr std::size_t kPrepareRoomFrom = 256 * 1024;

void PrepareRoom(char* room, std::size_t size) {
  if (size < kPrepareRoomFrom) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(room) + page - 1) / page * page;
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(room) + size) / page * page;
  // Only a hint: a kernel without it leaves the pages to come at first use.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

}  // namespace

int ReadWholeFileInto(const std::string& path, std::string& buffer) {
  buffer.clear();
  const IoResult<FileToRead> file = OpenToRead(path);
  if (!file) return file.Error();
  return ReadOpenedFileInto(*file, buffer);
}

int ReadOpenedFileInto(FileToRead file, std::string& buffer) {
  buffer.clear();
  // Read straight into room for the file's size, so that a large file is
  // neither copied through a buffer nor moved as the string grows.
  // Room the buffer held already is present: only fresh room is prepared.
  const bool fresh = buffer.capacity() < file.size;
  buffer.reserve(file.size);
  if (fresh) PrepareRoom(buffer.data(), file.size);
  IoResult<std::size_t> got{0};
#if defined(__cpp_lib_string_resize_and_overwrite)
  // The room is read into as it is: filling it with zeros first would cost
  // as much again as the read.
  buffer.resize_and_overwrite(file.size, [&](char* room, std::size_t size) {
    got = ReadUpTo(file.fd, room, size);
    return got ? *got : 0;
  });
#else
  buffer.resize(file.size);
  got = ReadUpTo(file.fd, buffer.data(), file.size);
  if (got) buffer.resize(*got);
#endif
  close(file.fd);
  if (!got) {
    buffer.clear();
    return got.Error();
  }
  FileBytesRead += *got;
  return 0;
}

bool IsNoFileError(int error) { return error == ENOENT || error == ENOTDIR || error == EISDIR; }

int ReadFileInPieces(const std::string& path, std::string& buffer, std::size_t piece,
                     const std::function<void(std::string_view bytes, std::size_t offset)>& visit) {
  const IoResult<FileToRead> file = OpenToRead(path);
  if (!file) return file.Error();
  if (buffer.size() < piece) buffer.resize(piece);
  std::size_t offset = 0;
  int error = 0;
  // Each piece is handed on full, the last one at the file's end.
  while (offset < file->size) {
    const std::size_t want = std::min(piece, file->size - offset);
    const IoResult<std::size_t> got = ReadUpTo(file->fd, buffer.data(), want);
    if (!got) {
      error = got.Error();
      break;
    }
    FileBytesRead += *got;
    if (*got > 0) visit(std::string_view(buffer.data(), *got), offset);
    offset += *got;
    if (*got < want) break;
  }
  close(file->fd);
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
