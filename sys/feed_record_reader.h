// Reads the records of one feed data file in order. A record runs up to and
// including the next line feed (its last two bytes are CR LF as the record
// layouts end); it holds at least 3 bytes before its line break (type and
// data kind) and at most kFeedRecordMax bytes in all.
#pragma once

#include <cstddef>
#include <string>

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

  // The next record. Once broken, the reader stays broken: every later
  // call gives kBroken again. REQUIRES: IsOpen().
  Result Next(std::string& record);

 private:
  // Reads more of the file into buffer_; false at its end.
  bool Fill();

  ByteFile file_;
  std::string buffer_;  // bytes read and not yet handed out, from start_
  size_t start_ = 0;
  bool broken_ = false;
};

}  // namespace sys
