/*
 * Checks the statistics of a results list, from the formatting of one line up to the full set of
 * texts. The formatter is tested alone first; the later tests pass rides and a filter to
 * ComputeResultsStats and compare its finished strings. Most of them share the six rides of
 * Fixture, so a changed ride there moves expectations in several tests. Rides count from index 1,
 * slot 0 is unused, and the number of rides is passed separately from the vector.
 */
#include "explorers/results_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrin {
namespace {

// The rates and returns are divided by the sum of the four counts. With 3, 1, 0 and 12 there are
// 16 rides: 3/16 is 18.75% and shows as 19, and 1700/16 is 106 yen. No rides at all gives zeros.
TEST(FormatChakudoLine, CountsRatesAndReturns) {
  struct Case {
    std::int32_t w, s, t, o;
    // Sums of the payouts over all rides, not averages; the formatter does the division.
    std::int64_t tan, fuku;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, "  0.  0.  0.   0　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {3, 1, 0, 12, 1700, 1200, "  3.  1.  0.  12　単 19% 連 25% 複 25% 単期  106円 複期   75円"},
      // Halves round up.
      {1, 0, 0, 7, 100, 0, "  1.  0.  0.   7　単 13% 連 13% 複 13% 単期   13円 複期    0円"},
      // Returns above 9999 yen are capped.
      {1, 0, 0, 0, 12000, 500, "  1.  0.  0.   0　単100% 連100% 複100% 単期 9999円 複期  500円"},
      // Counts wider than their fields keep their last digits.
      {1234, 0, 0, 12345, 0, 0, "234.  0.  0.2345　単  9% 連  9% 複  9% 単期    0円 複期    0円"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatChakudoLine(c.w, c.s, c.t, c.o, c.tan, c.fuku), c.line) << c.line;
  }
}

ResultsRun Ride(const char* jyo, const char* shibaDa, std::int32_t kyori, const char* chakujun, const char* ninki,
                const char* chou) {
  ResultsRun r;
  r.JyoName = jyo;
  r.ShibaDa = shibaDa;
  r.Kyori = kyori;
  r.Chakujun = chakujun;
  // Both places are the same, so none of these rides counts as demoted.
  r.Nyusen = chakujun;
  r.Ninki = ninki;
  r.ChouCode = chou;
  r.Baba = "良";
  r.Tousuu = "16";
  r.GradeCD = " ";
  r.SexCD = "1";
  // Four blank corners of two characters each.
  r.Tsuuka = "        ";
  return r;
}

// Six rides: a win, a beaten favourite on dirt, a jump race not finished, a
// scratching, a race not yet run and a third place beaten by the pace.
std::vector<ResultsRun> Fixture() {
  std::vector<ResultsRun> rides(7);
  rides[1] = Ride("東京", "芝", 1600, "01", "02", "00001");
  // These payouts reach the lines in two ways. The return spreads them over every counted ride,
  // 350/4 = 87.5, shown as 88 yen, while the average payout divides only by the rides that paid
  // and stays at 350.
  rides[1].TanHaitou = 350, rides[1].FukuHaitou = 150, rides[1].RenHaitou = 800;
  rides[1].Kyakushitsu = "先", rides[1].Pace = "Ｍ";
  rides[2] = Ride("中山", "ダ", 1200, "05", "01", "00002");
  // The grade and the sex put this ride on the 重賞 and 牝馬 lines of breakdown 1, and popularity 01
  // above puts it on the １人 line.
  rides[2].Kyakushitsu = "差", rides[2].Pace = "Ｈ", rides[2].Baba = "重", rides[2].SexCD = "2", rides[2].GradeCD = "A";
  // Not finished, yet counted as a ride among the other finishes; only the average place leaves it
  // out.
  rides[3] = Ride("東京", "障", 3000, "止", "05", "00001");
  // The scratching here and the empty finish below count nowhere, so the overall line has four
  // rides out of six.
  rides[4] = Ride("阪神", "芝", 2400, "消", "00", "00002");
  rides[5] = Ride("東京", "芝", 2000, "", "03", "00001");
  rides[6] = Ride("京都", "芝", 1600, "03", "01", "00002");
  rides[6].FukuHaitou = 120, rides[6].Kyakushitsu = "逃", rides[6].Pace = "Ｈ", rides[6].MyPace = "Ｈ";
  // In the lead at all four corners. This is the only ride with MyPace set, and the pace texts in
  // the averages test speak of one ride.
  rides[6].Tsuuka = " 1 1 1 1", rides[6].SexCD = "2";
  return rides;
}

// Each case narrows the same rides in a different way and checks the overall line. The course
// choice is 1 for all, 2 for flat and 3 for jump, and courseIndex narrows further within it. Flat
// racing is thus reached both by 2 with 0 and by 1 with 3, with equal results. A filter that
// matches nothing still gives a full line of zeros.
TEST(ResultsStats, OverallLineUnderEveryFilter) {
  const std::vector<ResultsRun> rides = Fixture();
  struct Case {
    const char* what;
    const char* chou;
    int jyo, course, courseIndex, kyori;
    const char* zen;
  };
  const Case cases[] = {
      {"all", "", 0, 1, 0, 0, "全　  1.  0.  1.   2　単 25% 連 25% 複 50% 単期   88円 複期   68円"},
      {"flat", "", 0, 2, 0, 0, "全　  1.  0.  1.   1　単 33% 連 33% 複 67% 単期  117円 複期   90円"},
      {"flat of all", "", 0, 1, 3, 0, "全　  1.  0.  1.   1　単 33% 連 33% 複 67% 単期  117円 複期   90円"},
      {"jump", "", 0, 3, 0, 0, "全　  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {"jump of all", "", 0, 1, 4, 0, "全　  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {"dirt", "", 0, 2, 2, 0, "全　  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {"turf", "", 0, 1, 1, 0, "全　  1.  0.  1.   0　単 50% 連 50% 複100% 単期  175円 複期  135円"},
      {"trainer", "00001", 0, 1, 0, 0, "全　  1.  0.  0.   1　単 50% 連 50% 複 50% 単期  175円 複期   75円"},
      {"racecourse", "", 3, 1, 0, 0, "全　  0.  0.  1.   0　単  0% 連  0% 複100% 単期    0円 複期  120円"},
      {"short band", "", 0, 1, 0, 1, "全　  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {"1600m", "", 0, 1, 0, 8, "全　  1.  0.  1.   0　単 50% 連 50% 複100% 単期  175円 複期  135円"},
      {"trainer on jump", "00002", 0, 3, 0, 0, "全　  0.  0.  0.   0　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
  };
  for (const Case& c : cases) {
    const ResultsFilter f = MakeResultsFilter(c.chou, c.jyo, c.course, c.courseIndex, c.kyori);
    EXPECT_EQ(ComputeResultsStats(rides, 6, f, 1).zen, c.zen) << c.what;
  }
}

// Breakdown 1 lists conditions, 2 racecourses and 3 distance bands, with lines counted from 0. The
// １人 line holds rides 2 and 6, so the place return is 120/2 = 60 yen.
TEST(ResultsStats, BreakdownLines) {
  const std::vector<ResultsRun> rides = Fixture();
  const ResultsFilter all = MakeResultsFilter("", 0, 1, 0, 0);
  struct Case {
    int breakdown, line;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, "１人  0.  0.  1.   1　単  0% 連  0% 複 50% 単期    0円 複期   60円"},
      {1, 1, "重賞  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {1, 4, "牝馬  0.  0.  1.   1　単  0% 連  0% 複 50% 単期    0円 複期   60円"},
      {1, 5, "逃げ  0.  0.  1.   0　単  0% 連  0% 複100% 単期    0円 複期  120円"},
      {2, 0, "東京  1.  0.  0.   1　単 50% 連 50% 複 50% 単期  175円 複期   75円"},
      {2, 9, "函館  0.  0.  0.   0　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {3, 1, "12m-  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
      {3, 3, "16m-  1.  0.  1.   0　単 50% 連 50% 複100% 単期  175円 複期  135円"},
      {3, 9, "30m-  0.  0.  0.   1　単  0% 連  0% 複  0% 単期    0円 複期    0円"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeResultsStats(rides, 6, all, c.breakdown).lines[c.line], c.text) << c.breakdown << "/" << c.line;
  }
  // Breakdown 0 asks for no lines, and linesSet tells the caller so.
  EXPECT_FALSE(ComputeResultsStats(rides, 6, all, 0).linesSet);
}

// A band runs up to the start of the next one, so 2450 m belongs to 24m-, and the last band takes
// longer races such as 3600 m.
TEST(ResultsStats, DistanceBandEdges) {
  std::vector<ResultsRun> rides(3);
  rides[1] = Ride("東京", "芝", 3600, "04", "01", "");
  rides[2] = Ride("東京", "芝", 2450, "04", "01", "");
  const ResultsStatsTexts t = ComputeResultsStats(rides, 2, MakeResultsFilter("", 0, 1, 0, 0), 3);
  // The first 20 bytes are plain ASCII, the caption and the four counts; the cut falls just before
  // the full-width blank.
  EXPECT_EQ(t.lines[9].substr(0, 20), "30m-  0.  0.  0.   1");
  EXPECT_EQ(t.lines[7].substr(0, 20), "24m-  0.  0.  0.   1");
}

// Popularity is averaged over the four counted rides, (2+1+5+1)/4 = 2.25, but places only over
// numbered finishes, (1+5+3)/3 = 3.00. The average place payout is (150+120)/2 = 135 yen.
TEST(ResultsStats, AveragesCausesAndStyles) {
  const std::vector<ResultsRun> rides = Fixture();
  const ResultsStatsTexts t = ComputeResultsStats(rides, 6, MakeResultsFilter("", 0, 1, 0, 0), 1);
  EXPECT_EQ(t.heikinNinki[0], "平均人気　　　 2.25");
  EXPECT_EQ(t.heikinNinki[1], "１着時平均人気 2.00");
  EXPECT_EQ(t.heikinNinki[3], "複勝時平均人気 1.50");
  EXPECT_EQ(t.heikinChaku, "平均着順　　 3.00");
  EXPECT_EQ(t.heikinTan, "平均単配当   350円");
  EXPECT_EQ(t.heikinRen, "平均連配当   800円");
  EXPECT_EQ(t.heikinFuku, "平均複配当   135円");
  EXPECT_EQ(t.overPace, "100.0%（1戦中1戦）");
  EXPECT_EQ(t.slow, "0%（1戦中0戦）");
  // Three of the four counted rides have a style, hence 33%. The expected texts of group 0 carry a
  // share, those of the other groups only a count.
  EXPECT_EQ(t.styles[0][0], "逃げ   1( 33%)");
  EXPECT_EQ(t.styles[0][2], "好位   0(  0%)");
  EXPECT_EQ(t.styles[2][1], "先行   1");
  EXPECT_EQ(t.styles[3][3], "差し   1");
  // Ride 2 is the only 差し in the fixture, so it is counted in this group as well as in the one
  // above.
  EXPECT_EQ(t.styles[4][3], "差し   1");
  EXPECT_EQ(t.styles[1][0], "逃げ   0");
}

// The vector holds just the unused slot 0. Every average and share must come out as zero, with no
// division by the empty count.
TEST(ResultsStats, NoRidesShowZeros) {
  const std::vector<ResultsRun> rides(1);
  const ResultsStatsTexts t = ComputeResultsStats(rides, 0, MakeResultsFilter("", 0, 1, 0, 0), 1);
  EXPECT_EQ(t.zen, "全　  0.  0.  0.   0　単  0% 連  0% 複  0% 単期    0円 複期    0円");
  EXPECT_EQ(t.lines[0], "１人  0.  0.  0.   0　単  0% 連  0% 複  0% 単期    0円 複期    0円");
  EXPECT_EQ(t.heikinNinki[2], "連対時平均人気 0.00");
  EXPECT_EQ(t.heikinTan, "平均単配当     0円");
  EXPECT_EQ(t.overPace, "0%（0戦中0戦）");
  EXPECT_EQ(t.slow, "0%（0戦中0戦）");
}

}  // namespace
}  // namespace tavrin
