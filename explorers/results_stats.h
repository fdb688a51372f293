// The statistics of a results explorer's runs: the finish-count line with
// rates and expected returns, the panel's filter and every text of the
// statistics panel, computed from the runs without touching a control.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "explorers/results_run.h"

namespace tavrin {

// "  3.  1.  0.  12　単 19% 連 25% 複 25% 単期   85円 複期   60円": counts
// (3, 3, 3, 4 wide, last digits kept), rates rounded half up, expected
// returns in yen per 100 yen on every counted run, at most 9999, 5 wide so
// that four digits stand apart from "単期" and "複期".
std::string FormatChakudoLine(std::int32_t wins, std::int32_t seconds, std::int32_t thirds, std::int32_t others,
                              std::int64_t winPayouts, std::int64_t placePayouts);

// A mean times 100 as " 3.25" (" 0.00" without runs), and a mean payout
// rounded half up, right-aligned in 6 ("     0" without runs).
std::string ResultsAverage100(std::int64_t sum, std::int32_t count);
std::string ResultsAveragePay(std::int64_t sum, std::int32_t count);

// The racecourses in the order of the statistics lines.
inline constexpr const char* kResultsJyoNames[] = {"東京", "中山", "京都", "阪神", "中京",
                                                   "札幌", "小倉", "新潟", "福島", "函館"};
// Running styles as a ride records them, and as the panels name them.
inline constexpr const char* kResultsStyles[] = {"逃", "先", "好", "差", "追"};
inline constexpr const char* kResultsStyleNames[] = {"逃げ", "先行", "好位", "差し", "追込"};

// A distance band of the statistics lines.
struct ResultsBand {
  const char* text;
  std::int32_t low, high;  // low <= kyori < high
};

// Finishing counts and payout sums of a set of runs: "01".."03" first to
// third, "04".."98", 止 and 失 others; 消, 除 and runs without a result
// count nowhere.
struct ChakudoCounts {
  std::int32_t wins = 0, seconds = 0, thirds = 0, others = 0;
  std::int64_t winPayouts = 0, placePayouts = 0;
  void Add(const ResultsRun& run);
  std::string Line() const;
};

// Which runs a panel counts: trainer code, jockey code and racecourse name
// when not empty, surfaces (either passes) when surface1 is not empty, the distance
// between the bounds (both included).
struct ResultsFilter {
  std::string chouCode;
  std::string kishuCode;
  std::string jyoName;
  std::string surface1, surface2;
  std::int32_t kyoriLow = 0, kyoriHigh = 99999;
  bool Passes(const ResultsRun& run) const;
};

// The racecourse of KeibajouBox item index (1 東京 .. 10 函館); empty for 0
// and out of range.
std::string ResultsJyoName(int index);
// The items of CourseBox for course mode 1 総, 2 平, 3 障.
std::span<const char* const> ResultsCourseItems(int course);
// The items of KyoriBox, "全距離" first.
std::span<const char* const> ResultsKyoriItems();

// The filter of the selection: chouCode ("" for all trainers), KeibajouBox,
// course mode and CourseBox, KyoriBox item indexes.
ResultsFilter MakeResultsFilter(const std::string& chouCode, int jyo, int course, int courseIndex, int kyori);

// Every text of the statistics panel.
struct ResultsStatsTexts {
  std::string zen;                    // KChakudoLblZ
  bool linesSet = false;              // false: the ten lines stay as they are
  std::array<std::string, 10> lines;  // KChakudoLbl1..10
  std::array<std::string, 4> heikinNinki;  // HeikinNinkiLbl, 1..3
  std::string heikinChaku, heikinTan, heikinRen, heikinFuku;
  std::string overPaceTitle, overPace, slowTitle, slow;
  // Columns: 0 the mix (title ZenSenpouLbl), 1 slow, 2 middle, 3 fast, 4 heavy going;
  // rows: 逃げ 先行 好位 差し 追込.
  std::array<std::string, 5> styleTitles;
  std::array<std::array<std::string, 5>, 5> styles;
};

// The panel over runs 1..count of runs (runs[0] unused) under filter, the
// ten lines by breakdown (1 普, 2 場, 3 距).
ResultsStatsTexts ComputeResultsStats(std::span<const ResultsRun> runs, std::int32_t count,
                                      const ResultsFilter& filter, int breakdown);

// A retired jockey or trainer: a retirement year and a home affiliation
// (美浦, 栗東); a local one keeps the active lists.
bool RetiredHomePerson(const std::string& intaiYear, const std::string& shozoku);

}  // namespace tavrin
