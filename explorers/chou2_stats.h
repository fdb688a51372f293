// The trainer explorer's statistics panel: the total line, ten breakdown
// lines (class, sex and running style; racecourse; distance band; weeks
// between runs), the averages and the running-style shares, computed from
// the collected runs without touching a control.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "explorers/results_run.h"
#include "explorers/results_stats.h"

namespace tavrin {

// Breakdowns of the ten lines.
inline constexpr int kChou2Normal = 1, kChou2Keibajou = 2, kChou2Kyori = 3, kChou2Rotation = 4;

// One statistics line over runs 1..count (runs[0] unused) passing filter
// and the line's own condition: running style equal, racecourse name equal,
// low <= distance < high, rotation equal.
std::string ChakudoByKyakushitsu(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                                 const std::string& style);
std::string ChakudoByKeibajou(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                              const std::string& jyoName);
std::string ChakudoByKyori(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                           std::int32_t low, std::int32_t high);
std::string ChakudoByRotation(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                              std::int32_t rotation);

struct Chou2StatsTexts {
  std::string zen;                         // KChakudoLblZ
  std::array<std::string, 10> lines;       // KChakudoLbl1..10
  std::array<std::string, 4> heikinNinki;  // HeikinNinkiLbl, 1..3
  std::string heikinChaku, heikinTan, heikinRen, heikinFuku, heikinZougen;
  std::string zenSenpou;               // ZenSenpouLbl
  std::array<std::string, 5> senpou;   // 逃げ 先行 好位 差し 追込 with count and share
};

// The whole panel under filter with the ten lines of breakdown.
Chou2StatsTexts ComputeChou2Stats(std::span<const ResultsRun> runs, std::int32_t count, const ResultsFilter& filter,
                                  int breakdown);

// The mean body-weight change times 100 as "±4.25" (" ±0.50" below ten
// kilograms); " 0.00" without runs.
std::string Chou2ZougenAverage(std::int64_t sum, std::int32_t count);

// "連闘", "中１".."中７", "休明", "初出" for 0..7, 900, 901; empty otherwise.
std::string Chou2RotationText(std::int32_t rotation);
// Weeks from the previous run's date to date (yyyymmdd): 0..7, 900 for
// eight weeks or more (or three months apart); months count 28, 30 or 31
// days, never 29.
std::int32_t Chou2RotationWeeks(const std::string& previous, const std::string& date);

}  // namespace tavrin
