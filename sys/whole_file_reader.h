// Reading many files whole, one after another, through one buffer that
// keeps its memory from file to file: a run of files of like sizes costs an
// open, a look at the file, the read and a close each, with no memory
// cleared or moved. Paths are Shift-JIS as in sys/fs.h.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

class WholeFileReader {
 public:
  // Reads the whole file at path, as large as it was when opened. Returns
  // 0, or the error number of the failure as ReadWholeFile has it (see
  // sys/whole_file.h), Bytes() empty then.
  int Read(const std::string& path);

  // The bytes last read, valid until the next Read.
  std::string_view Bytes() const { return {buffer_.get(), size_}; }

 private:
  // Makes room for at least capacity bytes; what the buffer held is lost.
  void Grow(std::size_t capacity);

  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace sys
