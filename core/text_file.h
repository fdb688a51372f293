// A text file read or written line by line, as the shared text files TextT
// and TextT2 are used: Shift-JIS lines ending in CRLF. Paths are Shift-JIS
// as in sys/fs.h.
#pragma once

#include <string>
#include <string_view>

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
  // False when it cannot be read; errno says why and the file stays closed.
  bool Reset(const std::string& path);
  // Creates the file, or empties it when it exists, for writing. False when
  // it cannot be created; errno says why and the file stays closed.
  bool Rewrite(const std::string& path);

  bool IsOpen() const { return reading_ || fd_ >= 0; }
  // True when no line is left to read; always true unless open for reading.
  bool Eof() const;
  // The next line without its break (CRLF or LF). False at the end, or when
  // the file is not open for reading.
  bool ReadLn(std::string& line);
  // Writes line and CRLF. False when the file is not open for writing or the
  // write fails.
  bool WriteLn(std::string_view line);

  void Close();

 private:
  int fd_ = -1;          // open for writing
  bool reading_ = false;  // open for reading: contents_ from position_
  std::string contents_;
  size_t position_ = 0;
};

}  // namespace tavrin
