/*
 * Checks the statistics of an offspring list: the overall line, the lines by distance or by
 * condition, the venue lines, and the averages and styles. All tests draw on the eight rows of
 * Rows and pass a filter and a mode to ComputeShubobaStats. Expected lines are built with
 * FormatChakudoLine, so these tests check which rows are counted and under which caption, while
 * the layout of a line is taken as given.
 */
#include "explorers/shuboba_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/finishing_counts.h"

namespace tavrin {
namespace {

// Sets only the fields given here; payouts start from their defaults and are added for the winner
// in Rows.
ResultsRun Run(const char* jyo, const char* shibaDa, std::int32_t kyori, const char* chakujun, const char* sex,
               const char* style, const char* pace, const char* ninki) {
  ResultsRun r;
  r.JyoName = jyo;
  r.ShibaDa = shibaDa;
  r.Kyori = kyori;
  r.Chakujun = chakujun;
  r.SexCD = sex;
  r.Kyakushitsu = style;
  r.Pace = pace;
  r.Ninki = ninki;
  return r;
}

// Rows 1..8 (index 0 unused): one win paying 560 / 200 / 1200, finishes
// 05, 止, 04 (800 m, under no band) and 失, and 消, 除 and a race not yet
// run, which count nowhere.
std::vector<ResultsRun> Rows() {
  // Slot 0 is a filler, so the first row pushed gets index 1.
  std::vector<ResultsRun> rows(1);
  // Sex 3 is expected on the 牡馬 line together with 1, and pace 遅Ｍ on the Ｍペ line.
  rows.push_back(Run("東京", "芝", 2400, "01", "3", "逃", "遅Ｍ", "02"));
  rows.back().TanHaitou = 560, rows.back().FukuHaitou = 200, rows.back().RenHaitou = 1200;
  rows.push_back(Run("中山", "ダ", 1000, "05", "2", "差", "Ｈ", "08"));
  rows.push_back(Run("東京", "障", 3300, "止", "1", "追", "", "10"));
  // Without a style, and with popularity 00, so this row stays out of the popularity average and
  // the style shares although it counts as a ride.
  rows.push_back(Run("京都", "芝", 800, "04", "1", "", "Ｓ", "00"));
  rows.push_back(Run("阪神", "芝", 1800, "除", "2", "", "", "00"));
  rows.push_back(Run("東京", "ダ", 1600, "", "1", "", "", "03"));
  // 失 counts among the other finishes and its style and popularity are used, but it has no place
  // to average. Pace 超Ｓ joins the plain Ｓ of row 4, which makes two on the Ｓペ line.
  rows.push_back(Run("中山", "芝", 2000, "失", "1", "先", "超Ｓ", "05"));
  rows.push_back(Run("京都", "芝", 1200, "消", "1", "", "", "00"));
  return rows;
}

// The payouts are sums over the rides of the line and default to zero, as only one row paid.
std::string Line(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o, std::int64_t tan = 0,
                 std::int64_t fuku = 0) {
  return FormatChakudoLine(w, s, t, o, tan, fuku);
}

// Five of the eight rows count: one win and four others. Each case lists just the lines that tell
// its filter apart. The filter also applies to the venue lines: with 中山 chosen, 東京 falls to zero
// and 中山 keeps its two rides.
TEST(ShubobaStats, LinesCountTheFilteredRows) {
  const std::vector<ResultsRun> rows = Rows();
  const std::string win = Line(1, 0, 0, 0, 560, 200);
  const std::string none = Line(0, 0, 0, 0);
  struct Case {
    const char* name;
    // course is handed over as the index within the choice of all courses: 3 is flat, 4 is jump.
    // For kyori, 15 is 2400 m alone and 1 is 1000 to 1400 m. Mode 1 fills the lines with distance
    // bands, mode 2 with surface, sex, style and pace.
    int jyo, course, kyori, mode;
    std::string zen;
    std::vector<std::pair<int, std::string>> lines;   // ChakudoLbl k (1..22) and its caption
  };
  const Case cases[] = {
      {"distance bands",
       0, 0, 0, 1,
       "全　" + Line(1, 0, 0, 4, 560, 200),
       {{1, "10m-" + Line(0, 0, 0, 1)},
        {2, "12m-" + none},
        {4, "16m-" + none},
        {5, "18m-" + none},
        {6, "20m-" + Line(0, 0, 0, 1)},
        {8, "24m-" + win},
        {12, "33m-" + Line(0, 0, 0, 1)},
        {13, "東京" + Line(1, 0, 0, 1, 560, 200)},
        {15, "京都" + Line(0, 0, 0, 1)}}},
      {"other lines",
       0, 0, 0, 2,
       "全　" + Line(1, 0, 0, 4, 560, 200),
       {{1, "芝　" + Line(1, 0, 0, 2, 560, 200)},
        {2, "ﾀﾞｰﾄ" + Line(0, 0, 0, 1)},
        {3, "牡馬" + Line(1, 0, 0, 3, 560, 200)},
        {4, "牝馬" + Line(0, 0, 0, 1)},
        {5, "逃げ" + win},
        {6, "先行" + Line(0, 0, 0, 1)},
        {7, "好位" + none},
        {8, "差し" + Line(0, 0, 0, 1)},
        {9, "追込" + Line(0, 0, 0, 1)},
        {10, "Ｓペ" + Line(0, 0, 0, 2)},
        {11, "Ｍペ" + win},
        {12, "Ｈペ" + Line(0, 0, 0, 1)}}},
      {"one venue",
       2, 0, 0, 1,
       "全　" + Line(0, 0, 0, 2),
       {{1, "10m-" + Line(0, 0, 0, 1)}, {13, "東京" + none}, {14, "中山" + Line(0, 0, 0, 2)}, {15, "京都" + none}}},
      {"flat races", 0, 3, 0, 1, "全　" + Line(1, 0, 0, 3, 560, 200), {{12, "33m-" + none}}},
      {"jump races", 0, 4, 0, 1, "全　" + Line(0, 0, 0, 1), {{12, "33m-" + Line(0, 0, 0, 1)}}},
      {"2400m only", 0, 0, 15, 2, "全　" + win, {{1, "芝　" + win}, {4, "牝馬" + none}}},
      {"1000-1400m", 0, 0, 1, 1, "全　" + Line(0, 0, 0, 1), {{1, "10m-" + Line(0, 0, 0, 1)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShubobaStatsTexts t =
        ComputeShubobaStats(rows, 8, MakeResultsFilter("", c.jyo, 1, c.course, c.kyori), c.mode);
    EXPECT_EQ(t.zen, c.zen);
    for (const auto& [k, text] : c.lines) {
      SCOPED_TRACE(k);
      // Captions 1 to 12 are lines[0] to lines[11] and those from 13 on are venues, so 13 reads
      // venues[0], which is 東京.
      EXPECT_EQ(k <= 12 ? t.lines[k - 1] : t.venues[k - 13], text);
    }
  }
}

// The captions stay the same with and without rows, and the numbers are padded to a fixed width.
TEST(ShubobaStats, AveragesAndStyles) {
  const std::vector<ResultsRun> rows = Rows();
  struct Case {
    const char* name;
    std::int32_t count;
    std::string ninki, chaku, tan, ren, fuku, nige, senkou;
  };
  const Case cases[] = {
      // Popularity over the runs with a finish: (2 + 8 + 10 + 5) / 4; places
      // over the numbered finishes: (1 + 5 + 4) / 3; payouts over the paid
      // runs only; styles out of the four runs with one.
      {"all rows", 8, " 6.25", " 3.33", "   560", "  1200", "   200", "   1( 25%)", "   1( 25%)"},
      {"no rows", 0, " 0.00", " 0.00", "     0", "     0", "     0", "   0(  0%)", "   0(  0%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShubobaStatsTexts t = ComputeShubobaStats(rows, c.count, MakeResultsFilter("", 0, 1, 0, 0), 1);
    EXPECT_EQ(t.heikinNinki, "平均人気　　" + c.ninki);
    EXPECT_EQ(t.heikinChaku, "平均着順　　" + c.chaku);
    EXPECT_EQ(t.heikinTan, "平均単配当" + c.tan + "円");
    EXPECT_EQ(t.heikinRen, "平均連配当" + c.ren + "円");
    EXPECT_EQ(t.heikinFuku, "平均複配当" + c.fuku + "円");
    EXPECT_EQ(t.senpou, "産駒戦法");
    // One 逃げ among the four styled runs gives 25%; with no rows the share is 0% and nothing is
    // divided.
    EXPECT_EQ(t.styles[0], "逃げ" + c.nige);
    EXPECT_EQ(t.styles[1], "先行" + c.senkou);
  }
  // The rows are still in the vector, so this shows that the count passed in decides how many are
  // read.
  const ShubobaStatsTexts empty = ComputeShubobaStats(rows, 0, MakeResultsFilter("", 0, 1, 0, 0), 2);
  EXPECT_EQ(empty.zen, "全　" + Line(0, 0, 0, 0));
  EXPECT_EQ(empty.lines[0], "芝　" + Line(0, 0, 0, 0));
}

}  // namespace
}  // namespace tavrin
