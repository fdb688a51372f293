/*
 * Checks how raw odds of four characters, counted in tenths, become the text for win odds and for
 * the two bounds of place odds. Each test runs a table of raw and expected texts that covers
 * rounding, caps and fields without a number.
 */
#include "racecard/odds_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

struct TanCase {
  const char* name;
  const char* raw;
  const char* shown;
};

// From 1000 on the tenths are rounded half up: 1235 is 123.5 and shows 124. Leading blanks keep
// each expected text four characters wide.
TEST(OddsTexts, WinOddsShowTenthsBelowOneHundredAndWholeOddsAbove) {
  const std::vector<TanCase> cases = {
      {"tenths", "0123", "12.3"},
      {"below ten: leading zero blank", "0012", " 1.2"},
      {"zero", "0000", " 0.0"},
      {"four blanks count as zero", "    ", " 0.0"},
      {"99.9 still in tenths", "0999", "99.9"},
      {"whole, rounded down", "1234", " 123"},
      {"whole, rounded up", "1235", " 124"},
      {"100.0", "1000", " 100"},
      {"rounds up to 1000", "9996", "1000"},
      {"9999 is the cap", "9999", "999-"},
      {"hyphens", "----", "----"},
      {"stars", "****", "----"},
      {"one blank among digits", "01 3", "----"},
      {"one hyphen", "0-12", "----"},
      {"empty", "", "----"},
      {"too short", "012", "----"},
      {"not a number", "01a3", "----"},
  };
  for (const TanCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatTanOdds(c.raw), c.shown);
  }
}

struct FukuCase {
  const char* name;
  const char* low;
  const char* high;
  const char* shown;
};

// A bound has three characters, so 0123, which is 12.3, shows only 12. The bounds differ at 0999:
// the lower one shows the cap 99-, the upper one rounds to 100. Without a lower bound the text is
// hyphens, even beside a valid upper one.
TEST(OddsTexts, PlaceOddsShowBothBoundsWithTheirCaps) {
  const std::vector<FukuCase> cases = {
      {"tenths", "0015", "0023", "1.5～2.3"},
      {"whole bounds, rounded", "0123", "0996", " 12～100"},
      {"whole upper rounded down", "0032", "0233", "3.2～ 23"},
      {"0999 lower is the cap", "0999", "0999", "99-～100"},
      {"upper of 1234 is the cap", "0015", "1234", "1.5～99-"},
      {"lower of 1000 and more", "1000", "2000", "99-～99-"},
      {"lower with a hyphen", "00-5", "0023", " ------ "},
      {"lower missing", "----", "----", " ------ "},
      {"lower blank", "    ", "0023", " ------ "},
      {"upper missing: lower alone", "0015", "----", "1.5"},
      {"upper with stars", "0015", "****", "1.5"},
      {"upper blank", "0015", "    ", "1.5"},
      {"upper empty", "0015", "", "1.5"},
      {"zero odds", "0000", "0000", "0.0～0.0"},
  };
  for (const FukuCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatFukuOdds(c.low, c.high), c.shown);
  }
}

}  // namespace
}  // namespace tavrin
