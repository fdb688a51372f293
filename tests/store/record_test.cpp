/*
 * Checks the functions that read a field out of a raw record, using short handmade strings in
 * place of real records. Most tests run a table of cases, each giving a record, a field and the
 * expected value. The rule behind them is that a field not wholly inside the record reads as empty
 * text, or as 0 for a number, and never as a part of itself. Positions count from 1 and widths
 * count bytes.
 */
#include "store/record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "store/record_layout.h"

namespace tavrin {
namespace {

constexpr FieldKind kText = FieldKind::kText;

struct TextCase {
  const char* name;
  std::string rec;
  Field field;
  std::string expected;
};

// The INT_MAX cases guard the bounds check itself: a plain pos + width would overflow an int there
// and could let the field through.
TEST(RecordReader, FieldTextIsEmptyUnlessTheWholeFieldIsInside) {
  const TextCase cases[] = {
      {"inside", "ABCDEFGH", {3, 2, kText}, "CD"},
      {"last bytes", "ABCDEFGH", {7, 2, kText}, "GH"},
      {"whole record", "ABCDEFGH", {1, 8, kText}, "ABCDEFGH"},
      {"one byte past the end", "ABCDEFGH", {8, 2, kText}, ""},
      {"starts past the end", "ABCDEFGH", {9, 1, kText}, ""},
      {"empty record", "", {1, 1, kText}, ""},
      {"position 0", "ABCDEFGH", {0, 2, kText}, ""},
      {"negative position", "ABCDEFGH", {-1, 2, kText}, ""},
      {"width 0", "ABCDEFGH", {1, 0, kText}, ""},
      {"negative width", "ABCDEFGH", {2, -1, kText}, ""},
      {"huge position", "ABCDEFGH", {INT_MAX, 1, kText}, ""},
      {"huge width", "ABCDEFGH", {2, INT_MAX, kText}, ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FieldText(c.rec, c.field), c.expected) << c.name;
}

// The widths count Shift-JIS bytes, two for a full-width character: two characters and two
// full-width spaces make 8.
TEST(RecordReader, FieldTrimDropsTrailingBlanksOfBothWidths) {
  const TextCase cases[] = {
      {"half-width blanks", "XAB  ", {2, 4, kText}, "AB"},
      {"full-width spaces", "X名前　　", {2, 8, kText}, "名前"},
      {"mixed at the end", "X名前　 　 ", {2, 10, kText}, "名前"},
      {"space inside kept", "X内村　博之　　", {2, 14, kText}, "内村　博之"},
      {"only blanks", "X　  ", {2, 4, kText}, ""},
      {"nothing to trim", "XAB", {2, 2, kText}, "AB"},
      // "メ" ends in the byte 0x81, so "メ@" ends in the two bytes of "　".
      {"trail byte before @", "Xメ@  ", {2, 5, kText}, "メ@"},
      {"field outside", "XAB", {2, 5, kText}, ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(FieldTrim(c.rec, c.field), c.expected) << c.name;
}

struct IntCase {
  const char* name;
  std::string rec;
  Field field;
  std::int32_t expected;
};

// Blank and outside fields both give 0, so a caller cannot tell them from a stored zero.
TEST(RecordReader, FieldIntUsesTheTolerantConversion) {
  const IntCase cases[] = {
      {"zero-filled", "X0012", {2, 4, kText}, 12},
      {"blank-padded", "X  12", {2, 4, kText}, 12},
      {"negative", "X-005", {2, 4, kText}, -5},
      {"plus sign", "X+012", {2, 4, kText}, 12},
      {"blank field", "X    ", {2, 4, kText}, 0},
      {"stops at a letter", "X12AB", {2, 4, kText}, 12},
      {"field outside", "X12", {2, 4, kText}, 0},
  };
  for (const IntCase& c : cases) EXPECT_EQ(FieldInt(c.rec, c.field), c.expected) << c.name;
}

TEST(RecordReader, HeaderOfShortRecordsReadsEmpty) {
  // Type in bytes 1 and 2, data kind in byte 3, date in bytes 4 to 11: just enough for the whole
  // header.
  const std::string rec = "RA720260101\r\n";
  EXPECT_EQ(RecordType(rec), "RA");
  EXPECT_EQ(DataKind(rec), '7');
  EXPECT_EQ(MakeDate(rec), "20260101");

  EXPECT_EQ(RecordType("R"), "");
  EXPECT_EQ(DataKind("RA"), '\0');
  EXPECT_EQ(RecordType("RA"), "RA");
  EXPECT_EQ(MakeDate("RA7202601"), "");
  EXPECT_EQ(DataKind(""), '\0');
}

TEST(RecordReader, RepeatIndexesOutsideTheRepeatReadNothing) {
  const std::string rec = "XAABBCC";
  // Element 3 starts at 2 + 2 * 2 = 6. Span covers the three elements as one field of 6 bytes.
  constexpr RepeatedField pairs{2, 2, 3, 2, kText};
  EXPECT_EQ(FieldText(rec, pairs.At(1)), "AA");
  EXPECT_EQ(FieldText(rec, pairs.At(3)), "CC");
  EXPECT_EQ(FieldText(rec, pairs.At(0)), "");
  EXPECT_EQ(FieldText(rec, pairs.At(4)), "");
  EXPECT_EQ(FieldText(rec, pairs.Span()), "AABBCC");

  // Two blocks of 4 bytes, each holding two 2-byte elements.
  const std::string blocks = "XaabbAABB";
  // Element (2, 1) starts at 2 + 4 = 6, one outer stride on. Each index is held to its own count.
  constexpr RepeatedField2 grid{2, 2, 2, 4, 2, 2, kText};
  EXPECT_EQ(FieldText(blocks, grid.At(1, 2)), "bb");
  EXPECT_EQ(FieldText(blocks, grid.At(2, 1)), "AA");
  EXPECT_EQ(FieldText(blocks, grid.At(2, 3)), "");
  EXPECT_EQ(FieldText(blocks, grid.At(3, 1)), "");
}

}  // namespace
}  // namespace tavrin
