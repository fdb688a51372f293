/*
 * Checks the Shift-JIS helpers: conversion to and from UTF-8, byte classes, and walking, counting
 * and cutting text by characters. The recurring hazard is that a trail byte can look like
 * something else, a backslash (0x5C) or a lead byte (0x9F), so a byte's role depends on those
 * before it. The other tests rely on narrow literals being Shift-JIS, which the first one
 * verifies.
 */
#include "sys/text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::Utf8;

// Fails if the compiler is set to another execution character set, which would make the expected
// bytes elsewhere in these tests meaningless.
TEST(Text, NarrowLiteralsAreShiftJis) {
  const std::string hyo = "表";
  ASSERT_EQ(hyo.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(hyo[0]), 0x95);
  EXPECT_EQ(static_cast<unsigned char>(hyo[1]), 0x5C);
}

struct RoundTripCase {
  const char* name;
  std::string sjis;
  std::string utf8;
};

TEST(Text, ConvertsBothWays) {
  const RoundTripCase cases[] = {
      {"empty", "", ""},
      {"ascii", "Race 11R: 2400m", "Race 11R: 2400m"},
      {"kanji with 0x5C trail", "表示ソ能", Utf8(u8"表示ソ能")},
      {"hiragana and katakana", "ひらがなカタカナ", Utf8(u8"ひらがなカタカナ")},
      {"half-width kana", "ﾃｽﾄｰ", Utf8(u8"ﾃｽﾄｰ")},
      {"full-width symbols", "①※〒　（）", Utf8(u8"①※〒　（）")},
      {"mixed", "1着 ﾃｲｴﾑｵｰﾌﾟﾝ(牡4) 57.0kg", Utf8(u8"1着 ﾃｲｴﾑｵｰﾌﾟﾝ(牡4) 57.0kg")},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8);
    EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis);
  }
}

// The input is Shift-JIS in one test below and UTF-8 in the other.
struct BadInputCase {
  const char* name;
  std::string input;
  std::string expected;
};

TEST(Text, InvalidShiftJisBecomesQuestionMarks) {
  // A literal is split after a hex escape when B follows, because B is a hex digit and would join
  // the escape. A bad lead byte costs one question mark and leaves the space after it alone, while
  // an unassigned pair gives one for both bytes.
  const BadInputCase cases[] = {
      {"byte that is never a character", "A\x80" "B", "A?B"},
      {"bytes above 0xFC", "\xFD\xFE\xFF", "???"},
      {"lead byte at the end", "A\x81", "A?"},
      {"lead byte before a space", "\x81 B", "? B"},
      {"unassigned double-byte code", "\x85\x40X", "?X"},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SjisToUtf8(c.input), c.expected);
  }
}

TEST(Text, UnmappableUtf8BecomesQuestionMarks) {
  // One question mark stands for a whole character or cut sequence, not for each byte: the emoji
  // has four bytes, E8 A1 two.
  const BadInputCase cases[] = {
      {"character outside CP932", Utf8(u8"A😀B"), "A?B"},
      {"invalid byte", "A\xFF" "B", "A?B"},
      {"stray continuation byte", "A\x80" "B", "A?B"},
      {"sequence cut at the end", "A\xE8\xA1", "A?"},
      {"kanji beside an emoji", Utf8(u8"表😀表"), "表?表"},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToSjis(c.input), c.expected);
  }
}

// Tests both sides of the range edges: lead bytes are 81 to 9F and E0 to FC, half-width kana A1 to
// DF. A0 is neither.
TEST(Text, ClassifiesBytes) {
  EXPECT_FALSE(IsSjisLeadByte(0x80));
  EXPECT_TRUE(IsSjisLeadByte(0x81));
  EXPECT_TRUE(IsSjisLeadByte(0x9F));
  EXPECT_FALSE(IsSjisLeadByte(0xA0));
  EXPECT_FALSE(IsSjisLeadByte(0xDF));
  EXPECT_TRUE(IsSjisLeadByte(0xE0));
  EXPECT_TRUE(IsSjisLeadByte(0xFC));
  EXPECT_FALSE(IsSjisLeadByte(0xFD));
  EXPECT_FALSE(IsHalfWidthKana(0xA0));
  EXPECT_TRUE(IsHalfWidthKana(0xA1));
  EXPECT_TRUE(IsHalfWidthKana(0xDF));
  EXPECT_FALSE(IsHalfWidthKana(0xE0));
}

TEST(Text, WalksCharactersByByteLength) {
  const std::string s = "A亜ｱ表";  // 41 | 88 9F | B1 | 95 5C
  EXPECT_EQ(SjisCharLength(s, 0), 1);
  EXPECT_EQ(SjisCharLength(s, 1), 2);
  EXPECT_EQ(SjisCharLength(s, 3), 1);
  EXPECT_EQ(SjisCharLength(s, 4), 2);
  // Position 6 is the end of the text, where the length is 0.
  EXPECT_EQ(SjisCharLength(s, 6), 0);
  EXPECT_EQ(SjisCharCount(s), 4u);
  EXPECT_EQ(SjisCharCount(""), 0u);

  // A lead byte with nothing after it counts as one character, so a walk doesn't step past the
  // end.
  const std::string cut = "A\x88";
  EXPECT_EQ(SjisCharLength(cut, 1), 1);
  EXPECT_EQ(SjisCharCount(cut), 2u);
}

TEST(Text, FullWidthCountsFromTheStart) {
  // The trail byte of 亜 (0x9F) is also a lead byte value; only counting from
  // the start tells that byte 2 is the second half of a character.
  const std::string s = "亜亜Aｱ";  // 88 9F | 88 9F | 41 | B1
  // The text has six bytes; the seventh entry asks about the position just past them.
  const bool expected[] = {true, true, true, true, false, false, false};
  for (size_t pos = 0; pos < std::size(expected); ++pos) {
    EXPECT_EQ(IsFullWidthAt(s, pos), expected[pos]) << "byte " << pos;
  }
}

struct SafeLeftCase {
  const char* name;
  std::string text;
  size_t maxBytes;
  std::string expected;
};

// The limit is in bytes. In AB表示 with 3, A and B use two and 表 would end at 4, so it is dropped
// whole. A lone lead byte already at the end of the text is kept.
TEST(Text, SafeLeftNeverSplitsACharacter) {
  const SafeLeftCase cases[] = {
      {"cut inside a double-byte character", "AB表示", 3, "AB"},
      {"cut on a boundary", "AB表示", 4, "AB表"},
      {"trail byte in the lead range", "亜亜", 3, "亜"},
      {"half-width kana are single bytes", "ｱｲｳ", 2, "ｱｲ"},
      {"zero bytes", "表", 0, ""},
      {"longer than the text", "表A", 10, "表A"},
      {"lead byte cut off at the end", "A\x88", 2, "A\x88"},
  };
  for (const SafeLeftCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SjisSafeLeft(c.text, c.maxBytes), c.expected);
  }
}

// The last text is a full-width １, two bytes in Shift-JIS and not an ASCII digit.
TEST(Text, AllDigitsNeedsAtLeastOneAsciiDigitAndNothingElse) {
  EXPECT_TRUE(IsAllDigits("0123456789"));
  for (const char* text : {"", " 1", "1 ", "-1", "1a", "１"}) EXPECT_FALSE(IsAllDigits(text)) << text;
}

}  // namespace
}  // namespace sys
