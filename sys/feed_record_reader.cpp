/*
 * Hands out the line-feed-ended records of a file one at a time, as views into one buffer rather
 * than copies. Next searches the unread bytes between start_ and end_ and calls Fill when they
 * hold no line feed. Fill may shift those bytes to the front, which is why an earlier view goes
 * stale.
 */
#include "sys/feed_record_reader.h"

#include <algorithm>
#include <cstring>

namespace sys {
namespace {

// Bytes read at once; the buffer holds a whole longest record besides.
constexpr size_t kChunk = 262144;
// Next calls Fill with at most kFeedRecordMax unread bytes, so a full chunk still fits. A read of
// 0 bytes therefore cannot come from a full buffer.
constexpr size_t kBufferSize = kChunk + kFeedRecordMax;
// Bytes before the line break: type (2) and data kind (1).
constexpr size_t kFeedRecordMin = 3;

}  // namespace

bool FeedRecordReader::Open(const std::string& path) {
  Close();
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  return file_.Open(path, ByteFile::Mode::kOpenExisting);
}

void FeedRecordReader::Close() {
  file_.Close();
  start_ = end_ = 0;
  broken_ = false;
}

bool FeedRecordReader::Fill() {
  if (start_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  const size_t n = file_.Read(buffer_.get() + end_, std::min(kChunk, kBufferSize - end_));
  end_ += n;
  return n > 0;
}

FeedRecordReader::Result FeedRecordReader::Next(std::string_view& record) {
  if (broken_) return Result::kBroken;
  size_t scanned = 0;  // bytes after start_ known to hold no line feed
  for (;;) {
    const size_t available = end_ - start_;
    const char* begin = buffer_.get() + start_;
    const void* lf = std::memchr(begin + scanned, '\n', available - scanned);
    if (lf != nullptr) {
      const size_t length = static_cast<const char*>(lf) - begin + 1;
      // "AB1" followed by CR LF has length 5 and content 3; with a bare line feed the length is 4
      // and the content still 3.
      const size_t content = length - 1 - (length >= 2 && begin[length - 2] == '\r' ? 1 : 0);
      if (length > kFeedRecordMax || content < kFeedRecordMin) break;
      record = std::string_view(begin, length);
      start_ += length;
      return Result::kRecord;
    }
    // Counted from start_, so it stays right when Fill moves the bytes, and the next search covers
    // only the new ones.
    scanned = available;
    if (scanned > kFeedRecordMax) break;
    if (!Fill()) {
      if (end_ == start_) return Result::kEnd;
      break;
    }
  }
  broken_ = true;
  return Result::kBroken;
}

}  // namespace sys
