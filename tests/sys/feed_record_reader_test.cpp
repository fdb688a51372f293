/*
 * Feeds byte strings to FeedRecordReader through a real file and compares everything it hands out.
 * ReadFile drains the reader with Next until it reports the end or a broken record, and turns that
 * outcome into a last marker string, so one vector comparison checks the records, their order and
 * how the reading stopped. The tests use it for ordinary, very long and malformed input.
 */
#include "sys/feed_record_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

// What a reader gives for a file: each record, then "<end>" or "<broken>".
std::vector<std::string> ReadFile(const test::TempDir& dir, const std::string& bytes) {
  const std::string path = dir.Path("records.dat");
  EXPECT_TRUE(WriteWholeFile(path, bytes));
  FeedRecordReader reader;
  EXPECT_TRUE(reader.Open(path));
  std::vector<std::string> out;
  for (;;) {
    // Only a view, filled in by Next; the loop copies it into out before calling Next again, so
    // the list does not depend on how long those bytes stay valid.
    std::string_view record;
    const FeedRecordReader::Result result = reader.Next(record);
    if (result == FeedRecordReader::Result::kEnd) {
      out.push_back("<end>");
      break;
    }
    if (result == FeedRecordReader::Result::kBroken) {
      out.push_back("<broken>");
      // Broken stays broken.
      EXPECT_EQ(reader.Next(record), FeedRecordReader::Result::kBroken);
      break;
    }
    out.emplace_back(record);
  }
  return out;
}

TEST(FeedRecordReader, HandsOutRecordsWithTheirLineBreaks) {
  test::TempDir dir;
  EXPECT_EQ(ReadFile(dir, "RA1 first\r\nSE2 second\nO13\r\n"),
            (std::vector<std::string>{"RA1 first\r\n", "SE2 second\n", "O13\r\n", "<end>"}));
  // An empty file is a clean end with no records, not a broken one.
  EXPECT_EQ(ReadFile(dir, ""), std::vector<std::string>{"<end>"});
}

TEST(FeedRecordReader, ReadsLongRecordsAcrossChunks) {
  test::TempDir dir;
  // Records of the largest allowed size, and enough of them to span
  // several of the reader's chunks.
  const std::string longest = "H6" + std::string(kFeedRecordMax - 4, '5') + "\r\n";
  // The record above is exactly kFeedRecordMax bytes: 2 for "H6", kFeedRecordMax - 4 digits and 2
  // for the line break. This one has 2 + 70000 + 2 = 70004 bytes, so the two lengths alternate and
  // record starts fall at uneven offsets.
  const std::string other = "SE" + std::string(70000, '7') + "\r\n";
  std::string bytes;
  for (int i = 0; i < 3; ++i) bytes += longest + other;
  const std::vector<std::string> records = ReadFile(dir, bytes);
  // Three pairs make six records, and the end marker is the seventh entry. Asserted before the
  // loop because it indexes into the vector.
  ASSERT_EQ(records.size(), 7u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(records[2 * i], longest);
    EXPECT_EQ(records[2 * i + 1], other);
  }
  EXPECT_EQ(records.back(), "<end>");
}

struct MalformedCase {
  const char* name;
  std::string bytes;
  // Ends with the marker from ReadFile, so records before the bad one must still come out and
  // nothing after it may.
  std::vector<std::string> expected;
};

TEST(FeedRecordReader, MalformedInputBreaksAtTheBadRecord) {
  // The case over the maximum is too long by a single byte: 2 + (kFeedRecordMax - 3) + 2 =
  // kFeedRecordMax + 1. It is the counterpart of the longest record accepted above. The endless
  // one has no line break anywhere in three times the maximum. After the blank line, "RA1 b" is
  // well formed and still must not be handed out.
  const MalformedCase cases[] = {
      {"cut off inside the last record", "RA1 whole\r\nRA1 cut", {"RA1 whole\r\n", "<broken>"}},
      {"no line break at all", "RA1 no break", {"<broken>"}},
      {"blank line", "RA1 a\r\n\r\nRA1 b\r\n", {"RA1 a\r\n", "<broken>"}},
      {"record without data kind", "RA\r\n", {"<broken>"}},
      {"record over the maximum", "H6" + std::string(kFeedRecordMax - 3, '5') + "\r\n", {"<broken>"}},
      {"endless record", std::string(3 * kFeedRecordMax, 'x'), {"<broken>"}},
  };
  test::TempDir dir;
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadFile(dir, c.bytes), c.expected);
  }
}

TEST(FeedRecordReader, OpenFailsForMissingFile) {
  test::TempDir dir;
  FeedRecordReader reader;
  EXPECT_FALSE(reader.Open(dir.Path("missing.dat")));
  // A failed open leaves the reader closed.
  EXPECT_FALSE(reader.IsOpen());
}

}  // namespace
}  // namespace sys
