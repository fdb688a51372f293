// Expected fixed-width records for the old-format member tests, written
// piece by piece from the record layout; each piece states the offset it
// must start at, and the comparison names the first offset that differs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace tavrin::test {

inline std::string Rep(const std::string& piece, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}
inline std::string Zen(int n) { return Rep("　", n); }
inline std::string Zeros(int n) { return std::string(static_cast<std::size_t>(n), '0'); }
inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class ExpectedRecord {
 public:
  explicit ExpectedRecord(std::size_t size) : size_(size) {}
  ExpectedRecord& At(std::size_t offset, const std::string& piece) {
    EXPECT_EQ(bytes_.size(), offset) << "piece before offset " << offset;
    bytes_ += piece;
    return *this;
  }
  std::string Done() {
    EXPECT_EQ(bytes_.size(), size_);
    return std::move(bytes_);
  }

 private:
  std::size_t size_;
  std::string bytes_;
};

inline void ExpectSameBytes(const std::string& actual, const std::string& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected[i]) {
      ADD_FAILURE() << "first difference at offset " << i << ": got [" << actual.substr(i, 24) << "] want ["
                    << expected.substr(i, 24) << "]";
      return;
    }
  }
}

}  // namespace tavrin::test
