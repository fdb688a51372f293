// The horse explorer's figures: finish classes, the count and finish-count
// lines, running styles, the rotation, the career record panel and the
// statistics panel under its filters and breakdowns.
#include "views/uma2_stats.h"

#include <gtest/gtest.h>

#include "tests/views/uma2_fixture.h"

namespace tavrin {
namespace {

using test::Career;
using test::CareerRun;

// Classes 1 to 3 are the placings, 4 is any other counted run including unfinished ones, and 0 is
// not counted. The panels differ for "99" alone, which the career record counts as 4 and the
// statistics leave out.
TEST(Uma2Figures, FinishClassesOfBothPanels) {
  struct Case {
    const char* chaku;
    int career, stats;
  };
  const Case cases[] = {{"01", 1, 1}, {"02", 2, 2}, {"03", 3, 3}, {"04", 4, 4}, {"98", 4, 4}, {"99", 4, 0},
                        {"止", 4, 4}, {"失", 4, 4}, {"消", 0, 0}, {"除", 0, 0}, {"00", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chaku);
    EXPECT_EQ(Uma2FinishClass(c.chaku, true), c.career);
    EXPECT_EQ(Uma2FinishClass(c.chaku, false), c.stats);
  }
}

TEST(Uma2Figures, CountAndFinishCountLines) {
  // Each count is right-aligned in two characters, so the lines of a panel stay in column.
  EXPECT_EQ(Uma2CountText(3, 0, 1, 12), " 3. 0. 1.12");
  // Eight runs: 2 wins are 25%, and 3 in the first two are 37.5%, shown as 38%. The payouts are
  // averaged over all runs, not just the winning ones: 1560 / 8 = 195 and 640 / 8 = 80.
  EXPECT_EQ(Uma2ChakudoText(2, 1, 0, 5, 350 + 1210, 150 + 310 + 180),
            "  2. 1. 0. 5　単 25% 連 38% 複 38% 単期 195円 複期  80円");
  // No runs: no division, zero rates and returns.
  EXPECT_EQ(Uma2ChakudoText(0, 0, 0, 0, 0, 0), "  0. 0. 0. 0　単  0% 連  0% 複  0% 単期   0円 複期   0円");
  // Counts cut to their last characters; returns capped at 9999.
  EXPECT_EQ(Uma2ChakudoText(1, 0, 0, 100, 2000000, 0).substr(0, 12), "  1. 0. 0.00");
  EXPECT_NE(Uma2ChakudoText(1, 0, 0, 0, 2000000, 0).find("単期9999円"), std::string::npos);
}

// The pairs sit on either side of each boundary, which here follows the sum of the third and
// fourth corner: 3 + 3 and 4 + 2 are 先行 and 4 + 3 is 好位, 6 + 4 is 好位 and 6 + 5 is 差し, 10 + 6 is 差し
// and 10 + 7 is 追込. A zero, a blank, a 19 or a short string gives no style.
TEST(Uma2Figures, RunningStyleFromTheLastTwoCorners) {
  const std::pair<const char*, const char*> cases[] = {
      {"  010101", "逃げ"}, {"  020303", "先行"}, {"  050402", "先行"}, {"  050403", "好位"},
      {"  080604", "好位"}, {"  080605", "差し"}, {"  121006", "差し"}, {"  121007", "追込"},
      {"  010100", ""},     {"  0101  ", ""},     {"      03", ""},     {"  101903", ""},
      {"short", ""}};
  for (const auto& [corner, style] : cases) {
    SCOPED_TRACE(corner);
    EXPECT_EQ(Uma2RunningStyle(corner), style);
  }
}

// Seven days read as 連闘, 14 as one week between and 56 as seven. Longer gaps are given in months
// with halves: 10 December to 1 June is 5 months and 22 days and stays at five and a half, while 8
// December makes it 24 days and rounds up to six.
TEST(Uma2Figures, RotationFromTheLastRunToTheRaceAhead) {
  struct Case {
    const char* name;
    std::vector<CareerRun> runs;
    const char* hiduke;
    const char* text;
  };
  // The empty finish marks this row as the race ahead. Its own date is still the fixture's default
  // of 1 January, so the expected gaps hold only if the race date is taken from the argument.
  const auto ahead = CareerRun{.chaku = ""};
  const Case cases[] = {
      {"back to back", {ahead, CareerRun{.date = "20240525"}}, "20240601", "ローテーション…連闘"},
      {"one week between", {ahead, CareerRun{.date = "20240518"}}, "20240601", "ローテーション…中１週"},
      {"seven weeks", {ahead, CareerRun{.date = "20240406"}}, "20240601", "ローテーション…中７週"},
      {"eight weeks read as months", {ahead, CareerRun{.date = "20240401"}}, "20240601", "ローテーション…２ヶ月ぶり"},
      {"ten weeks", {ahead, CareerRun{.date = "20240401"}}, "20240615", "ローテーション…２ヶ月半ぶり"},
      {"twelve weeks", {ahead, CareerRun{.date = "20240401"}}, "20240630", "ローテーション…３ヶ月ぶり"},
      {"five and a half months", {ahead, CareerRun{.date = "20231210"}}, "20240601", "ローテーション…５ヶ月半ぶり"},
      {"23 days beyond round up", {ahead, CareerRun{.date = "20231208"}}, "20240601", "ローテーション…６ヶ月ぶり"},
      {"scratched runs stepped over",
       {ahead, CareerRun{.date = "20240525", .chaku = "消"}, CareerRun{.date = "20240518", .chaku = "除"},
        CareerRun{.date = "20240511"}},
       "20240601", "ローテーション…中２週"},
      {"a run not finished counts", {ahead, CareerRun{.date = "20240525", .chaku = "止"}}, "20240601",
       "ローテーション…連闘"},
      {"no run before", {ahead}, "20240601", "ローテーション…初出走"},
      {"only scratched runs", {ahead, CareerRun{.date = "20240525", .chaku = "消"}}, "20240601",
       "ローテーション…初出走"},
      {"a date that is no date", {ahead, CareerRun{.date = "2024"}}, "20240601", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Uma2RotationText(*Career(c.runs), c.hiduke), c.text);
  }
}

// The runs are chosen so that each lands in different lines. The jump race counts in the total and
// in the rate but in no turf, dirt or direction line, and the scratched run counts nowhere.
TEST(Uma2Figures, CareerRecordPanel) {
  const auto p = Career({
      CareerRun{.date = "20240601", .chaku = ""},  // the race ahead
      CareerRun{.date = "20240525", .chaku = "01", .baba = "稍", .track = "17", .corner = "  020101"},
      CareerRun{.date = "20240511", .chaku = "99", .shibaDa = "ダ", .baba = "不", .track = "23"},
      CareerRun{.date = "20240504", .chaku = "消"},
      CareerRun{.date = "20240427", .chaku = "02", .shibaDa = "障", .baba = "重", .track = "51", .corner = "  070605"},
      CareerRun{.date = "20240101", .chaku = "止", .baba = "重", .track = "24", .corner = "  0505  "},
  });
  p->UmaPaneJisseki = "重賞２勝";
  p->UmaPaneYasumiake = " 1. 0. 0. 0";
  const Uma2CareerTexts x = Uma2CareerPanel(*p, Uma2Request{0, "20240601", "日", "芝", 2000});
  // First 01, second 02, and two in the last class, 99 and 止.
  EXPECT_EQ(x.MZen, "全 1. 1. 0. 2");
  // The win was on 稍 going and is counted with the good going, while 重 and 不 go to the other line.
  EXPECT_EQ(x.MShibaRyou, "芝良 1. 0. 0. 0");
  EXPECT_EQ(x.MShibaOmo, "芝重 0. 0. 0. 1");
  EXPECT_EQ(x.MDartOmo, "ダ重 0. 0. 0. 1");
  // Track codes 17 and 24 count as right-handed and 23 as left-handed.
  EXPECT_EQ(x.MMigi, "右回 1. 0. 0. 1");
  EXPECT_EQ(x.MHidari, "左回 0. 0. 0. 1");
  EXPECT_EQ(x.MShougai, "障害 0. 1. 0. 0");
  // Two of the four counted runs finished first or second.
  EXPECT_EQ(x.MRentai, "連対率 50.0%");
  EXPECT_EQ(x.MSenseki, "４戦１勝");
  EXPECT_EQ(x.MJisseki, "重賞２勝");
  // Surface and distance come from the request: the row of the race ahead holds the default 1600,
  // not 2000.
  EXPECT_EQ(x.Race, "今週（06/01日曜日）芝2000m戦に出走予定");
  EXPECT_EQ(x.Rotation, "ローテーション…連闘");
  EXPECT_EQ(x.Style[0], "逃げ 1");
  EXPECT_EQ(x.Style2[0], "逃げ 1");
  EXPECT_EQ(x.Style[3], "差し 1");
  EXPECT_EQ(x.Style2[3], "差し 1");
  EXPECT_EQ(x.Style[2], "好位 0");  // the 止 run has no fourth corner
  // Intervals between result-bearing runs: 01 and 99 each a week after the
  // older one (the scratched run stepped over), 02 four months after 止.
  EXPECT_EQ(x.Naka[0], "連闘  0. 0. 0. 0");
  // The win came 14 days after the 11 May run, and that run 14 days after 27 April. Each gap is
  // counted under the finish of the newer run.
  EXPECT_EQ(x.Naka[1], "中１週 1. 0. 0. 1");
  // The figures come from UmaPaneYasumiake as given, with the heading put in front.
  EXPECT_EQ(x.MYasumi, "休明  1. 0. 0. 0");
  // Latest mode: no race ahead, no rotation.
  const Uma2CareerTexts latest = Uma2CareerPanel(*p, Uma2Request{});
  EXPECT_EQ(latest.Race, "");
  EXPECT_EQ(latest.Rotation, "");
}

TEST(Uma2Figures, IntervalCountsSkipRunsWithoutADate) {
  // A run without a readable date is counted in no interval (not back to back).
  const auto p = Career({CareerRun{.date = "20240601", .chaku = "01"}, CareerRun{.date = "", .chaku = "02"},
                         CareerRun{.date = "20240511", .chaku = "03"}});
  const Uma2CareerTexts x = Uma2CareerPanel(*p, Uma2Request{});
  EXPECT_EQ(x.Naka[0], "連闘  0. 0. 0. 0");
}

// Without runs the rate is a plain 0% with no decimal, and both ends of the period fall back to
// the date passed in.
TEST(Uma2Figures, EmptyCareer) {
  const auto p = Career({});
  const Uma2CareerTexts x = Uma2CareerPanel(*p, Uma2Request{});
  EXPECT_EQ(x.MZen, "全 0. 0. 0. 0");
  EXPECT_EQ(x.MRentai, "連対率 0%");
  EXPECT_EQ(x.MSenseki, "０戦０勝");
  const Uma2StatsTexts s = Uma2Stats(*p, Uma2Selection{}, "20241231");
  EXPECT_EQ(s.Kikan, "2024年12月31日～2024年12月31日");
  EXPECT_EQ(s.Zen, "全　  0. 0. 0. 0　単  0% 連  0% 複  0% 単期   0円 複期   0円");
}

// The race ahead on 1 June does not extend the first period, and the date passed in is not used as
// long as there is a run with a result.
TEST(Uma2Figures, PeriodEndsAtTheLastRunWithAResult) {
  const auto ahead = Career({CareerRun{.date = "20240601", .chaku = ""}, CareerRun{.date = "20240512"}, CareerRun{.date = "20231015"}});
  EXPECT_EQ(Uma2Stats(*ahead, Uma2Selection{}, "20241231").Kikan, "2023年10月15日～2024年05月12日");
  const auto latest = Career({CareerRun{.date = "20240601"}, CareerRun{.date = "20231015"}});
  EXPECT_EQ(Uma2Stats(*latest, Uma2Selection{}, "20241231").Kikan, "2023年10月15日～2024年06月01日");
}

// The counts (first 12 characters) of a finish-count line.
std::string Counts(const std::string& line, std::size_t head) { return line.substr(head, 12); }

// The five runs differ in course, surface and distance, so each filter leaves a recognisable set
// of counts. The "99" run at 東京 would show up as a fourth figure of 1 in several rows if it were
// counted.
TEST(Uma2Figures, FiltersOfTheStatisticsPanel) {
  const auto p = Career({
      CareerRun{.jyo = "東京", .chaku = "01", .kyori = 1400},
      CareerRun{.jyo = "中山", .chaku = "02", .shibaDa = "ダ", .kyori = 1800},
      CareerRun{.jyo = "函館", .chaku = "03", .kyori = 2000},
      CareerRun{.jyo = "東京", .chaku = "99", .kyori = 2400},  // in no line
      CareerRun{.jyo = "京都", .chaku = "05", .shibaDa = "障", .kyori = 3600},
  });
  struct Case {
    const char* name;
    Uma2Selection sel;
    const char* counts;
  };
  // Codes 1 to 3 for distance are ranges, while 6 and 21 pick a single distance. In the last row
  // both filters apply together: surface removes the dirt and jump runs, and distance removes the
  // turf win over 1400.
  const Case cases[] = {
      {"all", {}, "  1. 1. 1. 1"},
      {"東京", {.jyo = 1}, "  1. 0. 0. 0"},
      {"函館", {.jyo = 10}, "  0. 0. 1. 0"},
      {"turf", {.course = 1}, "  1. 0. 1. 0"},
      {"dirt", {.course = 2}, "  0. 1. 0. 0"},
      {"flat", {.course = 3}, "  1. 1. 1. 0"},
      {"jumps", {.course = 4}, "  0. 0. 0. 1"},
      {"1000-1400", {.kyori = 1}, "  1. 0. 0. 0"},
      {"1600-3600", {.kyori = 2}, "  0. 1. 1. 1"},
      {"2000-3600", {.kyori = 3}, "  0. 0. 1. 1"},
      {"1400 only", {.kyori = 6}, "  1. 0. 0. 0"},
      {"3600 only", {.kyori = 21}, "  0. 0. 0. 1"},
      {"turf over 2000-3600", {.course = 1, .kyori = 3}, "  0. 0. 1. 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The heading is measured in bytes rather than characters, because Counts cuts by byte offset.
    EXPECT_EQ(Counts(Uma2Stats(*p, c.sel, "20241231").Zen, std::string("全　").size()), c.counts);
  }
}

// The three counted runs finish first, second and third, so the position of the 1 in a line tells
// which run landed there. The fourth is scratched, and its Ｈ pace, 1200 distance and number 2 must
// leave no trace.
TEST(Uma2Figures, BreakdownLines) {
  const auto p = Career({
      CareerRun{.date = "20240601", .chaku = "01", .kyori = 1200, .pace = "超Ｓ", .style = "逃", .umaban = "16",
          .touroku = "16", .grade = "A", .kankaku = 900, .tansho = 450, .fukusho = 160},
      CareerRun{.date = "20240301", .chaku = "02", .kyori = 2400, .pace = "Ｍ", .style = "差", .umaban = "19",
          .touroku = "20", .grade = "E", .kankaku = 1},
      CareerRun{.jyo = "函館", .date = "20240218", .chaku = "03", .kyori = 3000, .pace = "遅Ｍ", .style = "追",
          .umaban = "01", .touroku = "01", .kankaku = 901},
      CareerRun{.date = "20240211", .chaku = "消", .kyori = 1200, .pace = "Ｈ", .umaban = "02", .kankaku = 0},
  });
  struct Case {
    const char* name;
    std::uint8_t chakudo;
    std::array<const char*, 10> counts;
  };
  const char* z = "  0. 0. 0. 0";
  // Under "normal", 超Ｓ falls in the slow line, and Ｍ and 遅Ｍ share the second. Intervals of 900 and
  // 901 fall in different lines. In the last line for horse numbers a runner is outermost when its
  // number equals the field size, so 16 of 16 and 1 of 1 count but 19 of 20 does not.
  const Case cases[] = {
      {"normal", 1,
       {"  1. 0. 0. 0", "  0. 1. 1. 0", z, "  1. 0. 0. 0", z, z, "  0. 1. 0. 0", "  0. 0. 1. 0", "  1. 0. 0. 0",
        "  1. 0. 0. 0"}},
      {"racecourse", 2, {"  1. 1. 0. 0", z, z, z, z, z, z, z, z, "  0. 0. 1. 0"}},
      {"distance band", 3, {z, "  1. 0. 0. 0", z, z, z, z, z, "  0. 1. 0. 0", z, "  0. 0. 1. 0"}},
      {"interval", 4, {z, "  0. 1. 0. 0", z, z, z, z, z, z, "  1. 0. 0. 0", "  0. 0. 1. 0"}},
      // Number 19 falls in no group, not even the odd numbers.
      {"horse number", 5,
       {"  0. 0. 1. 0", z, z, z, z, z, "  1. 0. 0. 0", "  0. 0. 1. 0", "  1. 0. 0. 0", "  1. 0. 1. 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Uma2StatsTexts x = Uma2Stats(*p, Uma2Selection{.chakudo = c.chakudo}, "20241231");
    for (int k = 0; k < 10; ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(Counts(x.Lines[k], 4), c.counts[k]) << x.Lines[k];  // after a 4-byte heading
    }
  }
  // Headings and returns of the first line.
  const Uma2StatsTexts normal = Uma2Stats(*p, Uma2Selection{}, "20241231");
  // An untouched selection gives the normal breakdown. With a single run in the line the returns
  // equal its payouts, 450 and 160.
  EXPECT_EQ(normal.Lines[0], "Ｓペ  1. 0. 0. 0　単100% 連100% 複100% 単期 450円 複期 160円");
  EXPECT_EQ(Uma2Stats(*p, Uma2Selection{.chakudo = 5}, "20241231").Lines[9].substr(0, 4), "大外");
}

}  // namespace
}  // namespace tavrin
