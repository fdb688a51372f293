// The texts of the race-result window made from record fields.
#include "views/seiseki_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

struct TextCase {
  std::string in, out;
};

void ExpectAll(const std::vector<TextCase>& cases, std::string (*f)(const std::string&)) {
  // The input is printed in brackets so that blanks at its ends show in a failure.
  for (const TextCase& c : cases) EXPECT_EQ(f(c.in), c.out) << "input [" << c.in << "]";
}

// The field holds tenths. From 100.0 up the decimal is dropped with rounding to keep four
// characters: 1234 gives 123, 1235 gives 124 and 9995 gives 1000. 9999 has a text of its own, and
// a field with any non-digit, even a blank inside, comes out as four blanks.
TEST(SeisekiFormat, WinOddsKeepTheirFourCharacterField) {
  ExpectAll({{"0034", " 3.4"},
             {"0123", "12.3"},
             {"0999", "99.9"},
             {"1234", " 123"},
             {"1235", " 124"},
             {"9994", " 999"},
             {"9995", "1000"},
             {"9998", "1000"},
             {"9999", "999-"},
             {"--- ", "    "},
             {"****", "    "},
             {"0 12", "    "}},
            SeiOddsText);
}

TEST(SeisekiFormat, PopularityOneDigitFullWidthAndTheMarks) {
  ExpectAll({{"03", "３"}, {"12", "12"}, {"00", ""}, {"**", "--"}}, SeiNinkiText);
}

// The field is three digits of weight, a sign and three digits of change. A one-digit change takes
// a full-width sign, which keeps the text as wide as with two digits. A change of 120 is held at
// 99, while 999 or blanks mean that none is known.
TEST(SeisekiFormat, BodyWeightAndItsChange) {
  ExpectAll({{"480+012", "480(+12)"},
             {"480-012", "480(-12)"},
             {"476-004", "476(－4)"},
             {"476+004", "476(＋4)"},
             {"480 000", "480(±0)"},
             {"480    ", "480(---)"},
             {"480 999", "480(---)"},
             {"480+120", "480(+99)"},
             {"000    ", "000(---)"}},
            SeiBataijuuText);
}

// A digit field reads as whole lengths, numerator and denominator, so 112 is 1 1/2 and a blank
// first place leaves only the fraction. The fraction 00 gives an empty text, but a blank field
// gives one blank.
TEST(SeisekiFormat, MarginsByCode) {
  ExpectAll({{"A  ", "  頭"},
             {"D  ", " 同着"},
             {"H  ", "  鼻"},
             {"K  ", "  首"},
             {"T  ", " 大差"},
             {"Z  ", "  10"},
             {"3  ", "  ３"},
             {"112", " 1 1/2"},
             {"114", " 1 1/4"},
             {"212", " 2 1/2"},
             {"334", " 3 3/4"},
             {" 12", "　1/2"},
             {" 00", ""},
             {"   ", " "}},
            SeiMarginText);
}

// The limit is 99 tenths either way, so the text keeps its four characters: 250 gives 9.9 and -300
// gives -9.9.
TEST(SeisekiFormat, TimeDifferencesAreClampedToTenSeconds) {
  const struct {
    int tenths;
    std::string out;
  } cases[] = {{0, " 0.0"}, {5, " 0.5"}, {12, " 1.2"}, {-5, "-0.5"}, {99, " 9.9"}, {250, " 9.9"}, {-300, "-9.9"}};
  for (const auto& c : cases) EXPECT_EQ(SeiTimeDiffText(c.tenths), c.out) << c.tenths;
}

TEST(SeisekiFormat, PassingPositionsCarriedWeightAndPrize) {
  // Each corner takes two characters, and 00 or blanks leave its place empty so that later corners
  // stay in their columns.
  ExpectAll({{"01020304", " 1- 2- 3- 4"},
             {"00001012", "  -  -10-12"},
             {"       3", "  -  -  - 3"},
             {"", "---"}},
            SeiPositionText);
  // The weight is in tenths. A whole number drops its decimal and turns full-width, two wide
  // digits filling the space of 57.5.
  ExpectAll({{"575", "57.5"}, {"570", "５７"}, {"000", " "}, {"550", "５５"}}, SeiFutanText);
  const struct {
    long long hundreds;
    std::string out;
  } prizes[] = {{0, " "}, {12345678, "123456"}, {7800, "    78"}, {1500000, " 15000"}};
  // The amount is divided by 100 with the rest dropped, then set right in six characters: 12345678
  // gives 123456.
  for (const auto& c : prizes) EXPECT_EQ(SeiPrizeText(c.hundreds), c.out) << c.hundreds;
}

// Only a digit standing alone is widened; 10 and 11 stay half-width, as do commas, brackets and
// asterisks. The text ends at the run of blanks, so the 9 behind it is lost.
TEST(SeisekiFormat, CornerOrdersTurnOneDigitNumbersAndGapsFullWidth) {
  ExpectAll({{"(*1,2)-3=4", "(*１,２)－３＝４"},
             {"10,11", "10,11"},
             {"1,10,(11,12)-18", "１,10,(11,12)－18"},
             {"(*5,11)=1   9", "(*５,11)＝１"},
             {"", ""}},
            SeiTenkaiOrder);
}

// Builds the lap field of 25 places, three digits of tenths each, with unused places zero. Pass at
// most 25 laps of at most three digits, or the unsigned lengths wrap.
std::string Laps(std::initializer_list<int> tenths) {
  std::string s;
  for (int t : tenths) {
    std::string d = std::to_string(t);
    s += std::string(3 - d.size(), '0') + d;
  }
  return s + std::string(75 - s.size(), '0');
}

TEST(SeisekiFormat, LapSummaries) {
  // 1150 m: six laps, the first 150 m; first 3F adds a quarter of lap 4.
  const SeiLaps sprint = MakeSeiLaps(1150, Laps({95, 110, 115, 118, 120, 125}), "7");
  // Laps of 150, 200 and 200 m make 550 m, so 50 m of the fourth are missing from 600. Its share
  // is 118 * 50 / 200 = 29.5, rounded to 30 by the added 100, and 320 + 30 gives the 35.0 marked
  // as estimated.
  EXPECT_EQ(sprint.First3F, 95 + 110 + 115 + (118 * 50 + 100) / 200);
  EXPECT_EQ(sprint.Last3F, 118 + 120 + 125);
  EXPECT_EQ(sprint.LapLine, "(9.5-11.0-11.5-11.8-12.0-12.5)");
  EXPECT_EQ(sprint.Summary, "前半35.0(推定)　後半36.3　速めＭペース");

  const SeiLaps mile = MakeSeiLaps(1600, Laps({125, 110, 120, 120, 120, 120, 113, 115}), "7");
  EXPECT_EQ(mile.First3F, 355);
  EXPECT_EQ(mile.Last3F, 348);
  EXPECT_EQ(mile.Summary, "前半35.5　後半34.8　遅めＭペース");
  EXPECT_EQ(mile.LapLine, "(12.5-11.0-12.0-12.0-12.0-12.0-11.3-11.5)");

  const SeiLaps none = MakeSeiLaps(1600, Laps({}), "7");
  EXPECT_EQ(none.Summary, "(ラップタイム不明)");
  EXPECT_EQ(none.LapLine, "");
  EXPECT_EQ(none.First3F, 0);

  // Three laps are filled in, yet the code 9 must win over them and leave no lap line.
  const SeiLaps cancelled = MakeSeiLaps(1600, Laps({125, 110, 120}), "9");
  EXPECT_EQ(cancelled.Summary, "※降雪・暴風雨等の影響により中止になりました。");
  EXPECT_EQ(cancelled.LapLine, "");
}

// A payout record with the given entries written at their places.
struct Hr {
  std::string rec = std::string(719, ' ');
  // Positions count from 1, hence the pos - 1.
  Hr& Put(int pos, const std::string& text) {
    rec.replace(pos - 1, text.size(), text);
    return *this;
  }
};

TEST(SeisekiFormat, PayoutLines) {
  Hr hr;
  // An entry is the runner numbers in two digits each, then nine digits of yen: 05 and 000000320
  // read as number 5 paying 320. The bracket entry below has one digit for each bracket.
  hr.Put(103, "05000000320").Put(142, "05000000140").Put(155, "03000000210").Put(168, "12000000450");
  hr.Put(207, "35000001230");
  hr.Put(246, "0305000001520").Put(294, "0305000000510").Put(310, "0512000001200");
  hr.Put(454, "0503000002980");
  hr.Put(550, "030512000004560").Put(604, "050312000023450");
  EXPECT_EQ(SeiPayoutLines(hr.rec),
            (std::vector<std::string>{
                " 単勝 (５番)320円   複勝 (５番)140円 (３番)210円 (12番)450円",
                " 馬連 (３－５)1520円   枠連 (３－５)1230円   馬単 (５－３)2980円",
                " 三連複 (３-５-12)4560円   三連単 (５-３-12)23450円",
                " ワイド (３－５)510円 (５－12)1200円",
            }));
  // With a win payout present, a bet without entries is reported as not sold, and all four lines
  // still come out.
  Hr onlyWin;
  onlyWin.Put(103, "01000000150");
  const std::vector<std::string> lines = SeiPayoutLines(onlyWin.rec);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], " 単勝 (１番)150円   複勝 発売なし");
  EXPECT_EQ(lines[3], " ワイド 発売なし");
  EXPECT_EQ(SeiPayoutLines(""), (std::vector<std::string>{" (配当不明)"}));
  // A win entry of zeros makes the whole record count as unknown, just like an empty one.
  Hr noWin;
  noWin.Put(103, "00000000000");
  EXPECT_EQ(SeiPayoutLines(noWin.rec), (std::vector<std::string>{" (配当不明)"}));
}

}  // namespace
}  // namespace tavrin
