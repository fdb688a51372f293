// The odds figures, vote totals and grades of the odds page's grids.
#include "racecard/windows/odds_grid_cells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {
namespace {

// One row of the table: the formatter to call, the raw field as the record holds it, and the text
// expected in the cell.
struct FigureCase {
  const char* name;
  std::function<std::string(const std::string&)> format;
  std::string raw;
  std::string shown;
};

TEST(OddsFigures, FollowTheRulesOfEachBetType) {
  // Raw odds count tenths. Below 100 one decimal is shown, as 000123 gives 12.3; above that whole
  // numbers are rounded, as 001235 is 123.5 and gives 124. M stands for ten thousand: 123456 is
  // 12345.6 and gives 1.2M. Bracket odds stop at 9999, where rounding 9999.9 would need a fifth
  // digit. The wide bounds drop the decimal from 10 upward and are capped at 999. Marked and blank
  // fields differ by bet type.
  const FigureCase cases[] = {
      {"QuinellaMillionRounded", RenFigure, "123456", "1.2M"},
      {"QuinellaTwoLeadingZeros", RenFigure, "001234", " 123"},
      {"QuinellaRoundsUpOnFive", RenFigure, "001235", " 124"},
      {"QuinellaThousands", RenFigure, "012345", "1235"},
      {"QuinellaTenths", RenFigure, "000123", "12.3"},
      {"QuinellaTenthsLeadingZeroBlank", RenFigure, "000012", " 1.2"},
      {"QuinellaMarkedDash", RenFigure, "------", "----"},
      {"QuinellaMarkedStar", RenFigure, "******", "----"},
      {"QuinellaBlank", RenFigure, "      ", ""},
      {"QuinellaMissing", RenFigure, "", ""},
      {"TrifectaTenths", SanrentanFigure, "0000123", "12.3"},
      {"TrifectaWhole", SanrentanFigure, "0012345", "1235"},
      {"TrifectaMillion", SanrentanFigure, "0123456", "1.2M"},
      {"TrifectaTensOfMillions", SanrentanFigure, "1234567", " 12M"},
      {"TrifectaHundredsOfMillions", SanrentanFigure, "9999999", "100M"},
      {"TrifectaMarked", SanrentanFigure, "*******", "----"},
      {"BracketWhole", WakurenFigure, "01234", " 123"},
      {"BracketThousand", WakurenFigure, "12345", "1235"},
      {"BracketHighestStaysFourDigits", WakurenFigure, "99999", "9999"},
      {"BracketTenths", WakurenFigure, "00123", "12.3"},
      {"BracketTenthsLeadingZeroBlank", WakurenFigure, "00012", " 1.2"},
      {"BracketMarkedIsEmpty", WakurenFigure, "-----", ""},
      {"BracketBlankIsEmpty", WakurenFigure, "     ", ""},
      {"WideTenths", WideBound, "00015", "1.5"},
      {"WideWhole", WideBound, "00123", " 12"},
      {"WideRoundsUp", WideBound, "00996", "100"},
      {"WideCappedAt999", WideBound, "12345", "999"},
      {"WideMarked", WideBound, "--- -", "------"},
      {"WideBlank", WideBound, "     ", ""},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.format(c.raw), c.shown);
  }
}

TEST(OddsVoteTotals, WriteTheAmountInOkuManAndYen) {
  // Votes count hundreds of yen: 287100052 votes are 28,710,005,200 yen, split into 287億, 1000万
  // and 5200. Parts that are zero are left out, except that no votes at all still shows 0.
  const struct {
    const char* name;
    std::int64_t votes;
    std::string shown;
  } cases[] = {
      {"NoVotes", 0, "単勝…0円"},
      {"AllThreeParts", 287100052, "単勝…287億1000万5200円"},
      {"OkuAlone", 1000000, "単勝…1億円"},
      {"ManAlone", 100, "単勝…1万円"},
      {"YenAlone", 12, "単勝…1200円"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VoteTotalText("単勝…", c.votes, "円"), c.shown);
  }
}

TEST(OddsGrades, AreDecoratedByGrade) {
  // The sign on both sides depends on the grade, and Ｃ and Ｄ share theirs. An empty grade gets a
  // full-width space, so the cells keep the same width.
  EXPECT_EQ(GradeCell("Ｓ"), "*Ｓ*");
  EXPECT_EQ(GradeCell("Ａ"), "+Ａ+");
  EXPECT_EQ(GradeCell("Ｃ"), "-Ｃ-");
  EXPECT_EQ(GradeCell("Ｄ"), "-Ｄ-");
  EXPECT_EQ(GradeCell("Ｂ"), " Ｂ ");
  EXPECT_EQ(GradeCell(""), " 　 ");
}

TEST(OddsCells, FitTextNeverSplitsADoubleByteCharacter) {
  // A double-byte character takes two columns. In three columns the second one would be cut in
  // half, so a space fills the rest.
  EXPECT_EQ(FitText("アイ", 3), "ア ");
  EXPECT_EQ(FitText("12.3", 4), "12.3");
  EXPECT_EQ(FitText("", 2), "  ");
  // A single digit is written full-width, which makes it as wide as two ordinary digits.
  EXPECT_EQ(UmabanText(9), "９");
  EXPECT_EQ(UmabanText(10), "10");
}

}  // namespace
}  // namespace tavrin
