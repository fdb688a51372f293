// A text file read or written line by line, as the shared text files TextT
// and TextT2 are used: Shift-JIS lines ending in CRLF. Paths are Shift-JIS
// as in sys/fs.h.
#pragma once

#include <string>
#include <string_view>

#include "sys/byte_file.h"
#include "sys/io_status.h"

namespace tavrin {

// Open for reading (the whole file is read at Reset) or for writing (lines
// go to the file as they are written). Not copyable.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens an existing file for reading, closing any file open before.
  // Fails when it cannot be read; the file stays closed then.
  sys::IoStatus Reset(const std::string& path);
  // Creates the file, or empties it when it exists, for writing. Fails when
  // it cannot be created; the file stays closed then.
  sys::IoStatus Rewrite(const std::string& path);

  bool IsOpen() const { return reading_ || out_.IsOpen(); }
  // True when no line is left to read; always true unless open for reading.
  bool Eof() const;
  // The next line without its break (CRLF or LF). False at the end, or when
  // the file is not open for reading.
  bool ReadLn(std::string& line);
  // Writes line and CRLF. Fails when the file is not open for writing
  // (EBADF) or the write fails.
  sys::IoStatus WriteLn(std::string_view line);

  void Close();

 private:
  sys::ByteFile out_;      // open for writing
  bool reading_ = false;  // open for reading: contents_ from position_
  std::string contents_;
  size_t position_ = 0;
};

}  // namespace tavrin
