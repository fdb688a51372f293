// The progeny explorer's statistics panel: finish-count lines by distance
// band or by surface, sex, running style and pace, by racecourse, the
// averages and the running styles of the offspring, computed from the rows
// without touching a control.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "explorers/results_run.h"
#include "explorers/results_stats.h"

namespace tavrin {

struct ShubobaStatsTexts {
  std::string zen;                    // ChakudoLblZ
  bool linesSet = false;              // false: lines 1..12 stay as they are
  std::array<std::string, 12> lines;  // ChakudoLbl1..12
  std::array<std::string, 10> venues; // ChakudoLbl13..22
  std::string heikinNinki, heikinChaku, heikinTan, heikinRen, heikinFuku;
  std::string senpou;                 // SenpouLbl
  std::array<std::string, 5> styles;  // 逃げ 先行 好位 差し 追込
};

// The pace class of a run: Ｓ, Ｍ or Ｈ (遅Ｍ and 速Ｍ count as Ｍ, 超Ｓ as Ｓ).
std::string ShubobaPaceClass(const std::string& pace);

// The panel over rows 1..count (rows[0] unused) under filter, the twelve
// middle lines by mode (1 distance bands, 2 other lines).
ShubobaStatsTexts ComputeShubobaStats(std::span<const ResultsRun> rows, std::int32_t count,
                                      const ResultsFilter& filter, int mode);

}  // namespace tavrin
