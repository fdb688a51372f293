/*
 * Builds an explorer's statistics texts from a list of runs: ten tally lines under one of four
 * breakdowns, averages and a row of style texts. Each ChakudoBy function supplies only a test on
 * one field, and Line does the walk and the counting. ComputeChou2Stats picks the breakdown and
 * takes the shared figures from ComputeResultsStats. The runs start at index 1, so slot 0 is
 * skipped. Chou2RotationWeeks turns two dates into the codes 0 to 7 or 900 that the rotation table
 * holds.
 */
#include "explorers/chou2_stats.h"

#include <cstdlib>
#include <functional>

#include "core/finishing_counts.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// low belongs to a band and high does not, so a distance of 1200 counts under "12m-" and not under
// "10m-". The bands join without gaps, and there must be ten, one for each line.
constexpr ResultsBand kBands[] = {{"10m-", 1000, 1200}, {"12m-", 1200, 1400}, {"14m-", 1400, 1600},
                                  {"16m-", 1600, 1800}, {"18m-", 1800, 2000}, {"20m-", 2000, 2200},
                                  {"22m-", 2200, 2400}, {"24m-", 2400, 2500}, {"25m-", 2500, 3000},
                                  {"30m-", 3000, 9999}};
// Shares its index with kRotationTexts, so both tables must change together. Chou2RotationWeeks
// never gives 901, the code paired with "初出".
constexpr std::int32_t kRotations[] = {0, 1, 2, 3, 4, 5, 6, 7, 900, 901};
constexpr const char* kRotationTexts[] = {"連闘", "中１", "中２", "中３", "中４", "中５", "中６", "中７", "休明", "初出"};

std::string Line(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                 const std::function<bool(const ResultsRun&)>& key) {
  ChakudoCounts c;
  // Both limits are needed, as count may reach past the span: with a count of 3 and a span of 3,
  // runs 1 and 2 are read.
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(runs.size()); ++i) {
    if (filter.Passes(runs[i]) && key(runs[i])) c.Add(runs[i]);
  }
  return c.Line();
}

std::int32_t MonthDays(std::int32_t month) {
  if (month == 2) return 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

}  // namespace

std::string ChakudoByKyakushitsu(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                                 const std::string& style) {
  return Line(runs, count, filter, [&](const ResultsRun& r) { return r.Kyakushitsu == style; });
}

std::string ChakudoByKeibajou(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                              const std::string& jyoName) {
  return Line(runs, count, filter, [&](const ResultsRun& r) { return r.JyoName == jyoName; });
}

std::string ChakudoByKyori(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                           std::int32_t low, std::int32_t high) {
  return Line(runs, count, filter, [&](const ResultsRun& r) { return r.Kyori >= low && r.Kyori < high; });
}

std::string ChakudoByRotation(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                              std::int32_t rotation) {
  return Line(runs, count, filter, [&](const ResultsRun& r) { return r.Rotation == rotation; });
}

// Gives the average with two decimals at a fixed width, a leading zero becoming a space before the
// sign: 13 over 3 is 433 hundredths and reads " ±4.33", 123 over 10 reads "±12.30". A count of 0
// returns early, before the division, and carries no sign.
std::string Chou2ZougenAverage(std::int64_t sum, std::int32_t count) {
  if (count == 0) return " 0.00";
  // The remainder keeps the value to four digits; with five, the unsigned 4 - digits.size() below
  // would wrap to a huge padding length.
  const std::int64_t v = static_cast<std::int64_t>(static_cast<double>(sum) / count * 100 + 0.5) % 10000;
  std::string digits = std::to_string(v);
  digits.insert(0, 4 - digits.size(), '0');
  const std::string text = digits.substr(0, 2) + "." + digits.substr(2);
  return text[0] == '0' ? " ±" + text.substr(1) : "±" + text;
}

Chou2StatsTexts ComputeChou2Stats(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                                  int breakdown) {
  // The class and sex lines and the averages are the other explorers'.
  const ResultsStatsTexts base = ComputeResultsStats(runs, count, filter, breakdown == kChou2Normal ? 1 : 0);
  Chou2StatsTexts t;
  t.zen = base.zen;
  for (int k = 0; k < 10; ++k) {
    switch (breakdown) {
      case kChou2Normal:
        // The first five lines come ready from base; the other five are the running styles, so k -
        // 5 runs from 0 to 4.
        t.lines[k] = k < 5 ? base.lines[k]
                           : kResultsStyleNames[k - 5] + ChakudoByKyakushitsu(runs, count, filter, kResultsStyles[k - 5]);
        break;
      case kChou2Keibajou:
        t.lines[k] = kResultsJyoNames[k] + ChakudoByKeibajou(runs, count, filter, kResultsJyoNames[k]);
        break;
      case kChou2Kyori:
        t.lines[k] = kBands[k].text + ChakudoByKyori(runs, count, filter, kBands[k].low, kBands[k].high);
        break;
      case kChou2Rotation:
        t.lines[k] = kRotationTexts[k] + ChakudoByRotation(runs, count, filter, kRotations[k]);
        break;
      default:
        // An unknown breakdown leaves the ten lines empty, while the averages and style texts are
        // still filled.
        break;
    }
  }
  t.heikinNinki = base.heikinNinki;
  t.heikinChaku = base.heikinChaku;
  t.heikinTan = base.heikinTan;
  t.heikinRen = base.heikinRen;
  t.heikinFuku = base.heikinFuku;
  std::int64_t zougen = 0;
  std::int32_t weighed = 0;
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(runs.size()); ++i) {
    // Runs holding 999 are kept out of both the sum and the count, so they do not shift the
    // average.
    if (filter.Passes(runs[i]) && runs[i].Zougen != 999) zougen += runs[i].Zougen, ++weighed;
  }
  t.heikinZougen = "平均体増減" + Chou2ZougenAverage(zougen, weighed) + "㌔";
  t.zenSenpou = "所属馬戦法";
  for (int s = 0; s < 5; ++s) t.senpou[s] = base.styles[0][s];
  return t;
}

std::string Chou2RotationText(std::int32_t rotation) {
  for (int k = 0; k < 10; ++k) {
    if (kRotations[k] == rotation) return kRotationTexts[k];
  }
  return {};
}

std::int32_t Chou2RotationWeeks(const std::string& previous, const std::string& date) {
  // A date too short to cut up gives -1, which matches no entry of kRotations and so falls into no
  // rotation line.
  if (previous.size() < 8 || date.size() < 8) return -1;
  const std::int32_t py = ValInt(previous.substr(0, 4)), pm = ValInt(previous.substr(4, 2)),
                     pd = ValInt(previous.substr(6, 2));
  const std::int32_t y = ValInt(date.substr(0, 4)), m = ValInt(date.substr(4, 2)), d = ValInt(date.substr(6, 2));
  // Counts calendar months across the turn of the year: from 20231230 to 20240210 it is 12 + 2 -
  // 12 = 2.
  const std::int32_t months = 12 * (y - py) + m - pm;
  std::int32_t days = 0;
  if (months == 0) {
    days = d - pd;
  } else if (months == 1) {
    days = d + MonthDays(pm) - pd;
  } else if (months == 2) {
    // pm % 12 + 1 is the month after pm and turns December into January. From 20231230 to 20240210
    // this gives 10 + 31 + 31 - 30 = 42 days.
    days = d + MonthDays(pm) + MonthDays(pm % 12 + 1) - pd;
  } else {
    // Three calendar months are at least 60 days, which already reaches the limit of 8 weeks
    // below. A date in a month before the previous one ends here too.
    return 900;
  }
  // Rounds to the nearest week and takes one off, leaving the weeks in between: 7 days give 0, 10
  // days still 0, 11 days 1. The max keeps gaps under 4 days at 0 instead of -1.
  const std::int32_t weeks = std::max((days + 3) / 7 - 1, 0);
  return weeks >= 8 ? 900 : weeks;
}

}  // namespace tavrin
