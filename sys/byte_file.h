// A file opened for reading and writing at any position, for files of
// fixed-length records. Paths are Shift-JIS as in sys/fs.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "sys/file_stamp.h"
#include "sys/io_status.h"

namespace sys {

// Owns one open file descriptor, closed by Close() or the destructor.
// Movable, not copyable. Every call on a closed file fails (Read returns 0).
class ByteFile {
 public:
  enum class Mode {
    kOpenExisting,  // fails when the file is missing
    kCreate,        // creates the file, or empties it when it exists
    kOpenOrCreate,  // opens the file, creating it empty when missing
    kCreateNew,     // creates the file; fails (EEXIST) when it exists
    kReadOnly,      // opens an existing regular file for reading only, as
                    // OpenToRead (sys/fs.h) does; writes fail
  };

  ByteFile() = default;
  ~ByteFile();
  ByteFile(ByteFile&& other) noexcept;
  ByteFile& operator=(ByteFile&& other) noexcept;
  ByteFile(const ByteFile&) = delete;
  ByteFile& operator=(const ByteFile&) = delete;

  // Opens path for reading and writing at position 0, closing any file open
  // before. Fails when it cannot be opened (missing, a folder, no access;
  // kNotRegularFile for a FIFO or a socket, and read only for a device).
  IoStatus Open(const std::string& path, Mode mode);
  bool IsOpen() const { return fd_ >= 0; }

  // Moves the position; past the end is allowed (a write there fills the gap
  // with zero bytes).
  IoStatus Seek(std::uint64_t offset);
  std::uint64_t Position() const { return position_; }

  // Current size in bytes; none when closed (EBADF).
  IoResult<std::uint64_t> Size() const;

  // Reads up to size bytes at the position and moves past them. Returns the
  // bytes read: fewer than size at the end of the file, 0 on an error.
  size_t Read(void* buffer, size_t size);
  // The errno of the last Read that failed; 0 when it read all it was asked
  // for or stopped at the end of the file (a file shorter than expected).
  int ReadError() const { return readError_; }

  // Writes size bytes at the position and moves past them. Fails when not
  // all were written.
  IoStatus Write(const void* data, size_t size);

  // Cuts or extends the file to size bytes; the position stays.
  IoStatus Truncate(std::uint64_t size);

  // The file's stamp as it stands; none when closed or when it fails.
  std::optional<FileStamp> Stamp() const;
  // The file's stamp with its modification time set back (StampSetBack in
  // sys/file_stamp.h); none when closed or when it fails.
  std::optional<FileStamp> StampSetBack();

  void Close();

 private:
  int fd_ = -1;
  std::uint64_t position_ = 0;
  int readError_ = 0;
};

}  // namespace sys
