/*
 * Reads from a copy of the whole file in memory, with position_ at the next line's start, but
 * writes straight through out_. Reset and Rewrite both call Close first, so one object never reads
 * and writes at once.
 */
#include "core/text_file.h"

#include <cerrno>

#include "sys/whole_file.h"

namespace tavrin {

TextFile::~TextFile() { Close(); }

sys::IoStatus TextFile::Reset(const std::string& path) {
  Close();
  sys::IoResult<std::string> contents = sys::ReadWholeFile(path);
  if (!contents) return contents.Status();
  contents_ = std::move(*contents);
  position_ = 0;
  reading_ = true;
  return {};
}

sys::IoStatus TextFile::Rewrite(const std::string& path) {
  Close();
  return out_.Open(path, sys::ByteFile::Mode::kCreate);
}

bool TextFile::Eof() const { return !reading_ || position_ >= contents_.size(); }

// For "ab\r\ncd" the first call gives "ab" and moves position_ to 4; the second finds no break,
// gives "cd" and reaches the end.
bool TextFile::ReadLn(std::string& line) {
  if (Eof()) return false;
  size_t end = contents_.find('\n', position_);
  const size_t next = end == std::string::npos ? contents_.size() : end + 1;
  if (end == std::string::npos) end = contents_.size();
  // The test against position_ keeps an empty line from looking before its own start.
  if (end > position_ && contents_[end - 1] == '\r') --end;
  line.assign(contents_, position_, end - position_);
  position_ = next;
  return true;
}

sys::IoStatus TextFile::WriteLn(std::string_view line) {
  if (!out_.IsOpen()) return sys::IoStatus::Failed(EBADF);
  std::string bytes(line);
  bytes += "\r\n";
  return out_.Write(bytes.data(), bytes.size());
}

void TextFile::Close() {
  out_.Close();
  reading_ = false;
  contents_.clear();
  position_ = 0;
}

}  // namespace tavrin
