#include "explorers/chou2_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explorers/banushi_texts.h"
#include "explorers/results_periods.h"

namespace tavrin {
namespace {

struct RunSpec {
  const char* jyo;
  const char* shibaDa;
  std::int32_t kyori;
  const char* chakujun;
  const char* ninki;
  const char* kishu;
  const char* style;
  std::int32_t rotation;
  std::int32_t zougen;
  std::int32_t tan, fuku, ren;
  const char* grade;
  const char* sex;
};

// Twenty runs of one trainer's horses over every kind the panel tells
// apart: finishes first to third, others, stopped, scratched, excluded and
// not yet run; two jockeys; turf, dirt and jumps; four racecourses; every
// band edge; every rotation; weights known and unknown.
std::vector<ResultsRun> Twenty() {
  const RunSpec specs[] = {
      {"東京", "芝", 1600, "01", "01", "K1", "先", 2, 4, 300, 140, 900, "A", "1"},
      {"東京", "芝", 2400, "02", "03", "K1", "差", 900, 10, 0, 210, 900, " ", "2"},
      {"中山", "ダ", 1200, "03", "05", "K2", "逃", 901, 2, 0, 330, 0, " ", "3"},
      {"中山", "ダ", 1800, "05", "02", "K1", "好", 0, 0, 0, 0, 0, "E", "1"},
      {"阪神", "芝", 2500, "01", "04", "K2", "追", 3, 6, 880, 260, 2300, "L", "2"},
      {"阪神", "障", 3000, "止", "06", "K1", "", 900, 8, 0, 0, 0, " ", "1"},
      {"京都", "芝", 1400, "消", "07", "K2", "", 4, 999, 0, 0, 0, " ", "1"},
      {"京都", "ダ", 1000, "除", "00", "K1", "", 1, 999, 0, 0, 0, " ", "2"},
      {"東京", "芝", 2000, "", "02", "K1", "", 5, 999, 0, 0, 0, "G", "1"},
      {"東京", "ダ", 1600, "10", "08", "K2", "差", 6, 12, 0, 0, 0, " ", "1"},
      {"中山", "芝", 2200, "04", "03", "K1", "先", 7, 0, 0, 0, 0, " ", "2"},
      {"中山", "芝", 3600, "02", "01", "K1", "逃", 2, 2, 0, 180, 1500, "B", "1"},
      {"阪神", "ダ", 1400, "01", "09", "K1", "逃", 2, 4, 2450, 520, 6100, " ", "3"},
      {"阪神", "芝", 2000, "07", "10", "K2", "追", -1, 6, 0, 0, 0, " ", "2"},
      {"京都", "芝", 1200, "03", "02", "K1", "好", 900, 0, 0, 120, 0, " ", "1"},
      {"京都", "ダ", 1800, "失", "04", "K2", "先", 1, 4, 0, 0, 0, " ", "1"},
      {"東京", "芝", 1800, "12", "11", "K1", "差", 3, 8, 0, 0, 0, " ", "2"},
      {"中山", "ダ", 2400, "06", "05", "K2", "追", 4, 2, 0, 0, 0, " ", "1"},
      {"阪神", "障", 3200, "02", "01", "K1", "", 900, 6, 0, 110, 450, " ", "1"},
      {"京都", "芝", 2100, "01", "02", "K1", "差", 0, 10, 420, 150, 1200, "C", "2"},
  };
  std::vector<ResultsRun> runs(1);
  for (const RunSpec& s : specs) {
    ResultsRun r;
    r.JyoName = s.jyo;
    r.ShibaDa = s.shibaDa;
    r.Kyori = s.kyori;
    r.Chakujun = s.chakujun;
    r.Nyusen = s.chakujun;
    r.Ninki = s.ninki;
    r.KishuCode = s.kishu;
    r.Kyakushitsu = s.style;
    r.Rotation = s.rotation;
    r.Zougen = s.zougen;
    r.TanHaitou = s.tan;
    r.FukuHaitou = s.fuku;
    r.RenHaitou = s.ren;
    r.GradeCD = s.grade;
    r.SexCD = s.sex;
    r.Baba = "良";
    r.Tousuu = "16";
    r.Tsuuka = "        ";
    runs.push_back(r);
  }
  return runs;
}

std::string L(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o, std::int64_t tan, std::int64_t fuku) {
  return FormatChakudoLine(w, s, t, o, tan, fuku);
}

TEST(Chou2Stats, EveryBreakdownOverTwentyRuns) {
  const std::vector<ResultsRun> runs = Twenty();
  const ResultsFilter all;
  // Counted: 01 x4, 02 x3, 03 x2, others 04 05 06 07 10 12 止 失 = 8; 消 除 and
  // the race not yet run count nowhere.
  const Chou2StatsTexts normal = ComputeChou2Stats(runs, 20, all, kChou2Normal);
  EXPECT_EQ(normal.zen, "全　" + L(4, 3, 2, 8, 300 + 880 + 2450 + 420, 140 + 210 + 330 + 260 + 180 + 520 + 120 + 110 + 150));
  const std::string normalLines[] = {
      "１人" + L(1, 2, 0, 0, 300, 140 + 180 + 110),             // popularity 01
      "重賞" + L(2, 1, 0, 0, 300 + 420, 140 + 180 + 150),       // A B C G, not E L
      "特別" + L(3, 1, 0, 1, 300 + 880 + 420, 140 + 260 + 180 + 150),  // every grade but a blank
      "牡馬" + L(2, 2, 2, 5, 300 + 2450, 140 + 330 + 180 + 520 + 120 + 110),  // 1 and 3
      "牝馬" + L(2, 1, 0, 3, 880 + 420, 210 + 260 + 150),
      "逃げ" + L(1, 1, 1, 0, 2450, 330 + 180 + 520),
      "先行" + L(1, 0, 0, 2, 300, 140),
      "好位" + L(0, 0, 1, 1, 0, 120),
      "差し" + L(1, 1, 0, 2, 420, 210 + 150),
      "追込" + L(1, 0, 0, 2, 880, 260),
  };
  for (int k = 0; k < 10; ++k) EXPECT_EQ(normal.lines[k], normalLines[k]) << k;

  const Chou2StatsTexts jyo = ComputeChou2Stats(runs, 20, all, kChou2Keibajou);
  EXPECT_EQ(jyo.lines[0], "東京" + L(1, 1, 0, 2, 300, 140 + 210));
  EXPECT_EQ(jyo.lines[1], "中山" + L(0, 1, 1, 3, 0, 330 + 180));
  EXPECT_EQ(jyo.lines[2], "京都" + L(1, 0, 1, 1, 420, 120 + 150));
  EXPECT_EQ(jyo.lines[3], "阪神" + L(2, 1, 0, 2, 880 + 2450, 260 + 520 + 110));
  EXPECT_EQ(jyo.lines[4], "中京" + L(0, 0, 0, 0, 0, 0));

  // Each band holds its lower bound: 2400 in 24m-, 2500 in 25m-, 3600 in 30m-.
  const Chou2StatsTexts band = ComputeChou2Stats(runs, 20, all, kChou2Kyori);
  const std::string bands[] = {
      "10m-" + L(0, 0, 0, 0, 0, 0),           "12m-" + L(0, 0, 2, 0, 0, 330 + 120),
      "14m-" + L(1, 0, 0, 0, 2450, 520),      "16m-" + L(1, 0, 0, 1, 300, 140),
      "18m-" + L(0, 0, 0, 3, 0, 0),           "20m-" + L(1, 0, 0, 1, 420, 150),
      "22m-" + L(0, 0, 0, 1, 0, 0),           "24m-" + L(0, 1, 0, 1, 0, 210),
      "25m-" + L(1, 0, 0, 0, 880, 260),       "30m-" + L(0, 2, 0, 1, 0, 180 + 110),
  };
  for (int k = 0; k < 10; ++k) EXPECT_EQ(band.lines[k], bands[k]) << k;

  const Chou2StatsTexts rot = ComputeChou2Stats(runs, 20, all, kChou2Rotation);
  const std::string rotations[] = {
      "連闘" + L(1, 0, 0, 1, 420, 150), "中１" + L(0, 0, 0, 1, 0, 0),
      "中２" + L(2, 1, 0, 0, 300 + 2450, 140 + 180 + 520), "中３" + L(1, 0, 0, 1, 880, 260),
      "中４" + L(0, 0, 0, 1, 0, 0),      "中５" + L(0, 0, 0, 0, 0, 0),
      "中６" + L(0, 0, 0, 1, 0, 0),      "中７" + L(0, 0, 0, 1, 0, 0),
      "休明" + L(0, 2, 1, 1, 0, 210 + 120 + 110), "初出" + L(0, 0, 1, 0, 0, 330),
  };
  for (int k = 0; k < 10; ++k) EXPECT_EQ(rot.lines[k], rotations[k]) << k;

  // Popularity over every run with a finish text (scratched and excluded
  // too, only values above 0): 18 runs, sum 84.
  EXPECT_EQ(rot.heikinNinki[0], "平均人気　　　 4.67");
  EXPECT_EQ(rot.heikinNinki[1], "１着時平均人気 4.00");
  EXPECT_EQ(rot.heikinChaku, "平均着順　　 4.00");  // 60 over 15 numbered finishes
  EXPECT_EQ(rot.heikinTan, "平均単配当  1013円");
  EXPECT_EQ(rot.heikinRen, "平均連配当  1907円");
  // Weights known on 17 runs, 84 kg in all; 999 stays out.
  EXPECT_EQ(rot.heikinZougen, "平均体増減 ±4.94㌔");
  EXPECT_EQ(rot.zenSenpou, "所属馬戦法");
  // 15 runs with a style.
  EXPECT_EQ(rot.senpou[0], "逃げ   3( 20%)");
  EXPECT_EQ(rot.senpou[3], "差し   4( 27%)");
}

TEST(Chou2Stats, FiltersNarrowEveryFigure) {
  const std::vector<ResultsRun> runs = Twenty();
  ResultsFilter f;
  f.kishuCode = "K2";
  // K2 rode: 03 中山ダ, 01 阪神芝, 消, 10, 07, 失, 06.
  EXPECT_EQ(ComputeChou2Stats(runs, 20, f, kChou2Normal).zen, "全　" + L(1, 0, 1, 4, 880, 330 + 260));
  EXPECT_EQ(ChakudoByKyakushitsu(runs, 20, f, "追"), L(1, 0, 0, 2, 880, 260));
  EXPECT_EQ(ChakudoByKeibajou(runs, 20, f, "中山"), L(0, 0, 1, 1, 0, 330));
  EXPECT_EQ(ChakudoByKyori(runs, 20, f, 1000, 1400), L(0, 0, 1, 0, 0, 330));
  EXPECT_EQ(ChakudoByRotation(runs, 20, f, 901), L(0, 0, 1, 0, 0, 330));

  // A racecourse with the surface filter of "平" (芝 or ダ) leaves out jumps.
  ResultsFilter g = MakeResultsFilter("", 4, 1, 3, 0);
  EXPECT_EQ(g.jyoName, "阪神");
  EXPECT_EQ(ComputeChou2Stats(runs, 20, g, kChou2Rotation).zen, "全　" + L(2, 0, 0, 1, 880 + 2450, 260 + 520));
  // Without runs every line reads zero.
  const Chou2StatsTexts none = ComputeChou2Stats(runs, 0, ResultsFilter{}, kChou2Rotation);
  EXPECT_EQ(none.heikinZougen, "平均体増減 0.00㌔");
  EXPECT_EQ(none.senpou[0], "逃げ   0(  0%)");
  EXPECT_EQ(none.heikinTan, "平均単配当     0円");
}

TEST(Chou2Stats, WeightChangeAverage) {
  struct Case {
    std::int64_t sum;
    std::int32_t count;
    const char* text;
  };
  const Case cases[] = {{0, 0, " 0.00"}, {17, 4, " ±4.25"}, {1, 2, " ±0.50"}, {0, 3, " ±0.00"},
                        {25, 2, "±12.50"}};
  for (const Case& c : cases) EXPECT_EQ(Chou2ZougenAverage(c.sum, c.count), c.text) << c.text;
}

TEST(Chou2Rotation, WeeksBetweenRunsAndTheirText) {
  struct Case {
    const char* previous;
    const char* date;
    std::int32_t weeks;
    const char* text;
  };
  const Case cases[] = {
      {"20240106", "20240107", 0, "連闘"},  // the next day
      {"20240106", "20240113", 0, "連闘"},  // one week: back-to-back
      {"20240106", "20240120", 1, "中１"},
      {"20240120", "20240302", 5, "中５"},  // February counts 28 days
      {"20231216", "20240210", 7, "中７"},  // 56 days across the year's end
      {"20231216", "20240217", 900, "休明"},  // 63 days
      {"20240106", "20240406", 900, "休明"},  // three months apart
      {"20240131", "20240201", 0, "連闘"},
  };
  for (const Case& c : cases) {
    const std::int32_t weeks = Chou2RotationWeeks(c.previous, c.date);
    EXPECT_EQ(weeks, c.weeks) << c.previous << " " << c.date;
    EXPECT_EQ(Chou2RotationText(weeks), c.text) << c.previous << " " << c.date;
  }
  EXPECT_EQ(Chou2RotationText(901), "初出");
  EXPECT_EQ(Chou2RotationText(-1), "");
}

TEST(Chou2Periods, ItemsAndDateRanges) {
  EXPECT_TRUE(RetiredHomePerson("2019", "美浦"));
  EXPECT_TRUE(RetiredHomePerson("2019", "栗東"));
  EXPECT_FALSE(RetiredHomePerson("2019", "地方"));  // a local trainer keeps the active list
  EXPECT_FALSE(RetiredHomePerson("", "美浦"));

  const std::vector<std::string> active = PersonKikanItems(false, 0, 2020, 2025);
  EXPECT_EQ(active, (std::vector<std::string>{"最近４週", "最近１年", "最近２年", "最近３年", "今年度", "昨年度",
                                              "2023年度", "2022年度", "2021年度", "2020年度"}));
  EXPECT_EQ(PersonKikanItems(true, 2019, 2017, 2025),
            (std::vector<std::string>{"最近４週", "2019年度", "2018年度", "2017年度"}));
  EXPECT_EQ(PersonKikanItems(false, 0, 0, 2025).size(), 6u);
  EXPECT_EQ(PersonKikanItems(false, 0, 2024, 2025).size(), 6u);

  struct Case {
    int index;
    const char* retiredYear;
    const char* after;  // S, exclusive
    const char* last;   // E, inclusive
  };
  const char* today = "20250315";
  const Case cases[] = {
      {0, "", "20250215", "99999999"},       {1, "", "20240315", "99999999"},
      {3, "", "20220315", "99999999"},       {4, "", "20250000", "20250315"},
      {5, "", "20240000", "20241231"},       {7, "", "20220000", "20221231"},
      {0, "2019", "20250307", "99999999"},   {1, "2019", "20190000", "20191231"},
      {3, "2019", "20170000", "20171231"},   {1, "2025", "20250000", "20250315"},
  };
  for (const Case& c : cases) {
    const KishuPeriod p = KishuPeriodOf(c.index, c.retiredYear, today);
    EXPECT_EQ(p.After, c.after) << c.index << c.retiredYear;
    EXPECT_EQ(p.Last, c.last) << c.index << c.retiredYear;
  }
}

TEST(BanushiPrizeText, OkuManYen) {
  struct Case {
    std::int64_t stored;  // hundreds of yen
    const char* text;
  };
  const Case cases[] = {
      {123456789, "123億4567万8900円"},
      {500000, "5000万円"},
      {0, "0円"},
      {100, "1万円"},
      {1000000, "1億円"},
      {1, "100円"},
      {1000001, "1億100円"},
      {1000100, "1億1万円"},
      // Beyond 32 bits of yen.
      {9999999999LL, "9999億9999万9900円"},
      {1234567890123LL, "1234567億8901万2300円"},
  };
  for (const Case& c : cases) EXPECT_EQ(BanushiPrizeText(c.stored), c.text) << c.text;
}

}  // namespace
}  // namespace tavrin
