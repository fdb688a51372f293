// The texts of the newspaper page worked out before drawing.
#include "exchange/shinbun_texts.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tavrin {
namespace {

// Up to eight runners get a bracket each, so 5 gives five entries and 0 an empty list, with no
// zeros for unused brackets. From 9 to 16 the second horses fill from bracket 8 down: 15 leaves
// only bracket 1 with one. The 17th goes to bracket 8 as a third horse and the 18th to bracket 7.
TEST(ShinbunTexts, BracketSizes) {
  struct Case {
    int n;
    std::vector<std::int32_t> sizes;
  } cases[] = {
      {18, {2, 2, 2, 2, 2, 2, 3, 3}}, {17, {2, 2, 2, 2, 2, 2, 2, 3}}, {16, {2, 2, 2, 2, 2, 2, 2, 2}},
      {15, {1, 2, 2, 2, 2, 2, 2, 2}}, {9, {1, 1, 1, 1, 1, 1, 1, 2}},  {8, {1, 1, 1, 1, 1, 1, 1, 1}},
      {5, {1, 1, 1, 1, 1}},           {1, {1}},                      {0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const std::vector<std::int32_t> sizes = ShinbunBracketSizes(c.n);
    EXPECT_EQ(sizes, c.sizes);
    // The sum checks the expected row as well: a mistyped table entry that matched a wrong result
    // would still have to add up to n.
    EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), c.n);
  }
}

// A prize loses its last two digits and is set right in five places, so 5000 reads as 50 after
// three blanks.
TEST(ShinbunTexts, FiguresAndPrize) {
  EXPECT_EQ(ShinbunPrizeFigure(5000), "   50");
  EXPECT_EQ(ShinbunPrizeFigure(3000000), "30000");
  EXPECT_EQ(ShinbunPrizeFigure(123456789), "34567");  // leading digits lost
  EXPECT_EQ(ShinbunShortFigure(523), "52.3");
  // The short figure puts the point after the first two digits, so 50 keeps a bare point; the
  // padded one fills to three places first and gives " 5.0".
  EXPECT_EQ(ShinbunShortFigure(50), "50.");
  EXPECT_EQ(ShinbunPaddedFigure(523), "52.3");
  EXPECT_EQ(ShinbunPaddedFigure(50), " 5.0");
  EXPECT_EQ(ShinbunRunFigure(615), "《62》");
  // 4.5 must become 5: this case tells rounding halves up from rounding them to the even number,
  // which 61.5 can't do.
  EXPECT_EQ(ShinbunRunFigure(45), "《 5》");
  EXPECT_EQ(ShinbunRunFigure(0), "《--》");
}

// Marks and shifts of the index texts: the two best, those near the second
// best, scratched runners, substitutes and missing figures.
TEST(ShinbunTexts, IndexTexts) {
  // The inputs run value, place, second-best value, substitute, scratched. All texts are worked
  // out while the table is built, before the loop names a case.
  struct Case {
    const char* name;
    ShinbunIndexText got;
    const char* text;
    int shift;
  } cases[] = {
      {"power above 500", ShinbunPowerText({523, 3, 0, 0, false}), "+52.3+", 0},
      {"power of the two best", ShinbunPowerText({600, 2, 0, 0, false}), "*60.0*", 0},
      {"power at 500", ShinbunPowerText({500, 1, 0, 0, false}), " 50.0 ", 2},
      {"power scratched", ShinbunPowerText({600, 1, 0, 0, true}), " 60.0 ", 2},
      {"closing near the second", ShinbunClosingText({560, 4, 565, 0, false}), "+56.0+", 0},
      {"closing far behind", ShinbunClosingText({540, 4, 565, 0, false}), " 54.0 ", 2},
      {"closing below 500 in the top two", ShinbunClosingText({480, 1, 470, 0, false}), " 48.0 ", 2},
      {"speed of the best", ShinbunSpeedText({640, 1, 600, 0, false}, 0), "*64.0*", 0},
      {"speed near the second", ShinbunSpeedText({595, 3, 600, 0, false}, 0), "+59.5+", 0},
      {"speed plain", ShinbunSpeedText({50, 9, 600, 0, false}, 0), "  5.0 ", 2},
      {"speed substitute", ShinbunSpeedText({0, 18, 600, 480, false}, 0), "（48.0）", 0},
      {"speed none", ShinbunSpeedText({0, 18, 600, 0, false}, 0), " --- ", 3},
      {"leading at 10", ShinbunSpeedText({10, 1, 10, 0, false}, 10), "  1.0 ", 2},
      {"best speed scratched", ShinbunBestSpeedText({700, 1, 650, 0, true}), " 70.0 ", 2},
      {"best speed none", ShinbunBestSpeedText({0, 0, 650, 0, false}), " --- ", 3},
  };
  // In these cases a marked or bracketed text has shift 0, a plain one 2 and the dashes 3. Closing
  // 560 lies 5 below the second best of 565 and gets "+", while 540 lies 25 below and stays plain.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got.text, c.text);
    EXPECT_EQ(c.got.shift, c.shift);
  }
}

// Months and weeks matter for the dashes: with both at 0 they turn into "（初出）", with 3 months they
// stay dashes, and the shift differs too.
TEST(ShinbunTexts, WeightChange) {
  struct Case {
    const char* weight;
    int months, weeks;
    const char* text;
    int shift;
  } cases[] = {
      {"480(+12)", 1, 2, "（+12）", 0},
      {"480(＋4)", 1, 2, "（＋4）", 0},
      {"480(－2)", 1, 2, "（－2）", 0},
      {"480(±0)", 1, 2, "（±0）", 0},
      {"480(---)", 0, 0, "（初出）", -4},
      {"480(---)", 3, 0, "（---）", -1},
      {"480( 0)", 1, 0, "（ 0)）", -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weight);
    const ShinbunIndexText got = ShinbunWeightChange(c.weight, c.months, c.weeks);
    EXPECT_EQ(got.text, c.text);
    EXPECT_EQ(got.shift, c.shift);
  }
}

// Every character that cannot stand in a file name is replaced, so a race
// name never leaves the chosen folder.
TEST(ShinbunTexts, FileNameOfTheRace) {
  // Only the year of the date goes into the name.
  EXPECT_EQ(ShinbunFileName("20241222", "有馬記念"), "2024有馬記念.bmp");
  EXPECT_EQ(ShinbunFileName("20241222", "A/B\\C:D*E?F\"G<H>I|J"), "2024A_B_C_D_E_F_G_H_I_J.bmp");
  // The dots may stay: behind the year and without the slash they're ordinary characters of one
  // name, not a step to the parent folder.
  EXPECT_EQ(ShinbunFileName("20241222", "../x"), "2024.._x.bmp");
  EXPECT_EQ(ShinbunFileName("20241222", std::string("a\tb")), "2024a_b.bmp");
  // A double-byte character whose second byte is "\" stays whole.
  EXPECT_EQ(ShinbunFileName("20241222", "ソ表"), "2024ソ表.bmp");
}

}  // namespace
}  // namespace tavrin
