/*
 * Checks the texts and numbers made from finishing counts and corner orders. The tests walk tables
 * of inputs and compare the whole result, so padding and trailing blanks count too. The rows mix
 * usual values with limits such as zero totals, counts too wide for their column and malformed
 * input. No state passes from one test to another.
 */
#include "core/finishing_counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>


namespace tavrin {
namespace {

// Six 6-digit counts: firsts, seconds, thirds, fourths, fifths, others.
std::string Counts(int w, int s, int t, int f4, int f5, int other) {
  char text[40];
  // The 36 digits and the closing zero byte fit the buffer. %06d is a minimum width, so a count
  // above 999999 would shift the counts after it.
  std::snprintf(text, sizeof text, "%06d%06d%06d%06d%06d%06d", w, s, t, f4, f5, other);
  return text;
}

struct RateCase {
  const char* name;
  std::string a;
  std::string b;
  std::optional<std::string> text;
};

TEST(FinishingCounts, FormatChakuRate) {
  // Fourths, fifths and others print as one number: 2 + 3 + 4 gives 9. With 1, 1 and 1 before it
  // the total is 12, so the rates are 1/12, 2/12 and 3/12, or 8%, 17% and 25%. An empty second
  // field adds nothing, but a malformed one refuses the whole text.
  const RateCase cases[] = {
      {"rates", Counts(2, 1, 0, 0, 0, 7), "", "  2.  1.  0.  7 単 20% 連 30% 複 30% "},
      {"fourths, fifths and others summed", Counts(1, 1, 1, 2, 3, 4), "",
       "  1.  1.  1.  9 単  8% 連 17% 複 25% "},
      {"second field added", Counts(1, 0, 0, 0, 0, 1), Counts(0, 1, 1, 0, 1, 0),
       "  1.  1.  1.  2 単 20% 連 40% 複 60% "},
      {"rounded", Counts(1, 1, 0, 0, 0, 1), "", "  1.  1.  0.  1 単 33% 連 67% 複 67% "},
      {"all won", Counts(4, 0, 0, 0, 0, 0), "", "  4.  0.  0.  0 単100% 連100% 複100% "},
      {"no runs", Counts(0, 0, 0, 0, 0, 0), "", "  0.  0.  0.  0 単  0% 連  0% 複  0%"},
      {"above 999 keeps the last three digits", Counts(1234, 0, 0, 0, 0, 0), "",
       "234.  0.  0.  0 単100% 連100% 複100% "},
      {"not a number", "00000x" + Counts(0, 0, 0, 0, 0, 0).substr(6), "", std::nullopt},
      {"short field", Counts(1, 0, 0, 0, 0, 0).substr(0, 30), "", std::nullopt},
      {"bad second field", Counts(1, 0, 0, 0, 0, 0), "abc", std::nullopt},
  };
  for (const RateCase& c : cases) {
    EXPECT_EQ(FormatChakuRate(c.a, c.b), c.text) << c.name;
  }
}

struct ChakudosuCase {
  const char* name;
  const char* text;
  const char* chakujun;
  const char* inc;
  const char* dec;
};

TEST(FinishingCounts, IncAndDecChakudosu) {
  // A position picks the one count that changes; 0 picks the rest, as 5 or 12 does. A step past a
  // limit, or a position that is no number from 0 to 99, leaves the text as it was.
  const ChakudosuCase cases[] = {
      {"first", " 0. 0. 0. 0", "01", " 1. 0. 0. 0", " 0. 0. 0. 0"},
      {"second", " 3. 2. 1. 5", "2", " 3. 3. 1. 5", " 3. 1. 1. 5"},
      {"third", " 3. 2. 1. 5", "03", " 3. 2. 2. 5", " 3. 2. 0. 5"},
      {"rest", " 0. 0. 0. 0", "12", " 0. 0. 0. 1", " 0. 0. 0. 0"},
      {"position 0 is the rest", " 0. 0. 0. 4", "00", " 0. 0. 0. 5", " 0. 0. 0. 3"},
      {"two digits", " 9. 0. 0.10", "1", "10. 0. 0.10", " 8. 0. 0.10"},
      {"firsts stop at 99", "99. 0. 0. 0", "01", "99. 0. 0. 0", "98. 0. 0. 0"},
      {"rest grows to three characters", " 0. 0. 0.99", "05", " 0. 0. 0.100", " 0. 0. 0.98"},
      {"rest shrinks below 100", " 0. 0. 0.100", "05", " 0. 0. 0.101", " 0. 0. 0.99"},
      {"rest stops at 999", " 0. 0. 0.999", "18", " 0. 0. 0.999", " 0. 0. 0.998"},
      {"scratched", " 1. 0. 0. 0", "消", " 1. 0. 0. 0", " 1. 0. 0. 0"},
      {"excluded", " 1. 0. 0. 0", "除", " 1. 0. 0. 0", " 1. 0. 0. 0"},
      {"negative", " 1. 0. 0. 0", "-1", " 1. 0. 0. 0", " 1. 0. 0. 0"},
      {"above 99", " 1. 0. 0. 0", "100", " 1. 0. 0. 0", " 1. 0. 0. 0"},
      {"count not a number", "ab. 0. 0. 0", "01", "ab. 0. 0. 0", "ab. 0. 0. 0"},
      {"short text", " 0. 0", "01", " 0. 0", " 0. 0"},
  };
  for (const ChakudosuCase& c : cases) {
    EXPECT_EQ(IncChakudosu(c.text, c.chakujun), c.inc) << c.name;
    EXPECT_EQ(DecChakudosu(c.text, c.chakujun), c.dec) << c.name;
  }
}

struct GapCase {
  const char* corner;
  std::int32_t p;
  std::int32_t gap;
};

TEST(FinishingCounts, CornerGap) {
  // p is a character position counted from 1, and the gap sums the marks before it: 1-2=3 at 5
  // gives 4 + 10 = 14. A comma counts 2, but 0 inside parentheses and 4 beside them.
  const GapCase cases[] = {
      {"1-2", 3, 4},         {"1,2", 3, 2},           {"(1,2)", 4, 0},   {"1=2", 3, 10},
      {"1,2-3", 5, 6},       {"1-2=3", 5, 14},        {"(1,2)-3", 7, 4}, {"1,(2,3)", 6, 4},
      {"(1,2),3", 7, 4},     {"(1,2)=(3,4)", 10, 10}, {"1-2", 1, 0},     {"1-2", 0, 0},
      {"12,3-(4,15)", 9, 6}, {"1-2", 99, 4},
  };
  for (const GapCase& c : cases) {
    EXPECT_EQ(CornerGap(c.corner, c.p), c.gap) << c.corner << " at " << c.p;
  }
}

struct StyleCase {
  const char* corners;
  const char* tousuu;
  const char* style;
};

TEST(FinishingCounts, GetKyakushitsu) {
  // The field size matters as well as the corners: 03030404 gives 好 among 12 but 差 among 5. A last
  // corner of 00 or blanks gives an empty text.
  const StyleCase cases[] = {
      {"01010203", "12", "逃"}, {"05050909", "12", "追"}, {"03030504", "12", "差"},
      {"03030404", "12", "好"}, {"02020302", "12", "先"}, {"01010100", "12", ""},
      {"010101  ", "12", ""},   {"03020101", "12", "逃"}, {"02010102", "12", "逃"},
      {"03030303", "5", "差"},  {"03030404", "5", "差"},  {"03030505", "5", "追"},
      {"02020202", "8", "先"},  {"07070707", "16", "差"}, {"09090909", "16", "追"},
      {"05050505", "0", ""},    {"05050505", "", ""},     {"05050505", "120", "好"},
      {"        ", "12", ""},
  };
  for (const StyleCase& c : cases) {
    EXPECT_EQ(GetKyakushitsu(c.corners, c.tousuu), c.style) << c.corners << " of " << c.tousuu;
  }
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The count keeps its last four digits, and the rate rounds a half up: 1/8 is 12.5% and prints as
// 13%. A total of 0 or below gives 0%.
TEST(FinishingCounts, FormatCountRate) {
  struct Case {
    int count, total;
    const char* text;
  } const cases[] = {
      {3, 15, "   3( 20%)"},      {0, 0, "   0(  0%)"},   {5, -1, "   5(  0%)"},
      {1, 8, "   1( 13%)"},       {1, 3, "   1( 33%)"},   {2, 3, "   2( 67%)"},
      {3, 3, "   3(100%)"},       {12345, 12345, "2345(100%)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatCountRate(c.count, c.total), c.text) << c.count << "/" << c.total;
}

}  // namespace
}  // namespace tavrin
