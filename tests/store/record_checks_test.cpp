/*
 * Pins down two independent checks on record contents: whether a text is a calendar date of
 * exactly eight digits, and which data kind characters a record type accepts.
 */
#include "store/record_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrin {
namespace {

// Century years are leap years only when divisible by 400, so 20000229 passes and 21000229 fails.
TEST(RecordChecks, RealDatesOnly) {
  const struct {
    const char* date;
    bool real;
  } cases[] = {
      {"20240229", true},  {"20000229", true},  {"19861231", true},  {"20230901", true},
      {"20230229", false}, {"21000229", false}, {"20240230", false}, {"20240431", false},
      {"20241301", false}, {"20240001", false}, {"20240100", false}, {"00000101", false},
      {"2024022", false},  {"202402290", false}, {"2024/2/1", false}, {"        ", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsRealDate(c.date), c.real) << c.date;
  // The literal is split because \0101 would be read as the octal escape \010 and a 1. The length
  // 8 keeps the text behind the NUL.
  EXPECT_FALSE(IsRealDate(std::string("2024\0" "101", 8)));
}

TEST(RecordChecks, EveryStoredTypeTakesDeletesAndDigitKindsOnly) {
  const char* stored[] = {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4", "O5", "O6", "WF", "DM",
                          "TM", "HC", "TK", "UM", "KS", "CH", "BR", "BN", "RC", "HN", "SK", "YS", "HS"};
  for (const std::string type : stored) {
    SCOPED_TRACE(type);
    const std::string_view kinds = AllowedDataKinds(type);
    EXPECT_NE(kinds.find('0'), std::string_view::npos);
    EXPECT_NE(kinds.find('1'), std::string_view::npos);
    for (char c : kinds) {
      // RA and SE may list A and B, but need not.
      const bool localOrOverseas = (type == "RA" || type == "SE") && (c == 'A' || c == 'B');
      EXPECT_TRUE((c >= '0' && c <= '9') || localOrOverseas) << c;
    }
  }
  EXPECT_EQ(AllowedDataKinds("JG"), "");
  EXPECT_EQ(AllowedDataKinds("WH"), "");
}

}  // namespace
}  // namespace tavrin
