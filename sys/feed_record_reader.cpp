#include "sys/feed_record_reader.h"

#include <cstring>

namespace sys {
namespace {

constexpr size_t kChunk = 262144;
// Bytes before the line break: type (2) and data kind (1).
constexpr size_t kFeedRecordMin = 3;

}  // namespace

bool FeedRecordReader::Open(const std::string& path) {
  Close();
  return file_.Open(path, ByteFile::Mode::kOpenExisting);
}

void FeedRecordReader::Close() {
  file_.Close();
  buffer_.clear();
  start_ = 0;
  broken_ = false;
}

bool FeedRecordReader::Fill() {
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  const size_t old = buffer_.size();
  buffer_.resize(old + kChunk);
  const size_t n = file_.Read(buffer_.data() + old, kChunk);
  buffer_.resize(old + n);
  return n > 0;
}

FeedRecordReader::Result FeedRecordReader::Next(std::string& record) {
  if (broken_) return Result::kBroken;
  size_t scanned = 0;  // bytes after start_ known to hold no line feed
  for (;;) {
    const size_t available = buffer_.size() - start_;
    const char* begin = buffer_.data() + start_;
    const void* lf = std::memchr(begin + scanned, '\n', available - scanned);
    if (lf != nullptr) {
      const size_t length = static_cast<const char*>(lf) - begin + 1;
      const size_t content = length - 1 - (length >= 2 && begin[length - 2] == '\r' ? 1 : 0);
      if (length > kFeedRecordMax || content < kFeedRecordMin) break;
      record.assign(begin, length);
      start_ += length;
      return Result::kRecord;
    }
    scanned = available;
    if (scanned > kFeedRecordMax) break;
    if (!Fill()) {
      if (buffer_.size() == start_) return Result::kEnd;
      break;
    }
  }
  broken_ = true;
  return Result::kBroken;
}

}  // namespace sys
