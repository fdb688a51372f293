// Reading many files whole, one after another, through one buffer that
// keeps its memory from file to file. The buffer is read into as far as it
// holds before the file's size is asked, so that a run of files of like
// sizes costs an open, the reads to the end and a close each: no size
// asked, no memory cleared or moved. Paths are Shift-JIS as in sys/fs.h.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

class WholeFileReader {
 public:
  // Reads the whole file at path; a file that grows meanwhile is read on to
  // its end. Returns 0, or the error number of the failure (ENOENT: no
  // such file; see IsNoFileError in sys/whole_file.h), Bytes() empty then.
  int Read(const std::string& path);

  // The bytes last read, valid until the next Read.
  std::string_view Bytes() const { return {buffer_.get(), size_}; }

 private:
  // Makes room for at least capacity bytes, keeping the first size_ bytes.
  void Grow(std::size_t capacity);

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace sys
