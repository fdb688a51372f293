// Reads the records of one feed data file in order. A record runs up to and
// including the next line feed (its last two bytes are CR LF as the record
// layouts end); it holds at least 3 bytes before its line break (type and
// data kind) and at most kFeedRecordMax bytes in all.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "sys/byte_file.h"

namespace sys {

inline constexpr size_t kFeedRecordMax = 131072;

class FeedRecordReader {
 public:
  enum class Result {
    kRecord,  // record holds the next record
    kEnd,     // no records are left
    kBroken,  // the file is cut off inside a record or holds a malformed one
  };

  // Opens path at its first record. False when it cannot be opened.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_.IsOpen(); }
  void Close();

  // The next record, a view into the reader's buffer that stays valid until
  // the next call of Next, Open or Close. Once broken, the reader stays
  // broken: every later call gives kBroken again. REQUIRES: IsOpen().
  Result Next(std::string_view& record);

 private:
  // Moves the unread bytes to the front and reads more of the file after
  // them; false at its end.
  bool Fill();

  ByteFile file_;
  std::unique_ptr<char[]> buffer_;  // kBufferSize bytes once opened
  size_t start_ = 0, end_ = 0;      // the bytes read and not yet handed out
  bool broken_ = false;
};

}  // namespace sys
