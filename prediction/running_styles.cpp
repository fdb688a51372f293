#include "prediction/running_styles.h"

#include <algorithm>
#include <array>

#include "core/text_routines.h"
#include "prediction/prediction_state.h"
#include "sys/text.h"

namespace tavrin {

namespace {

constexpr char kNoExperience[] = "　";

bool Empty(const StyleCounts& counts) {
  return std::all_of(counts.begin(), counts.end(), [](std::int32_t n) { return n == 0; });
}

// The disregard flag of past run slot of card row; a source row outside the
// nominee table disregards nothing.
bool Disregarded(std::int32_t row, std::int32_t slot) {
  const std::int32_t source = CardOrder[row];
  if (source < 1 || source > kMaxNominees) return false;
  return DogaishiFlags[source][slot] != 0;
}

// The runs of row on the race's surface that are not disregarded; with
// topThree only the runs that finished first to third.
StyleCounts SurfaceRuns(std::int32_t row, bool topThree) {
  return CountRunStyles(row, [&](std::int32_t slot) {
    if (GosouShibaDa[row][slot] != RaceShibaDa) return false;
    if (topThree) {
      const std::int32_t place = ValInt(GosouChakujun[row][slot]);
      if (place < 1 || place > 3) return false;
    }
    return !Disregarded(row, slot);
  });
}

}  // namespace

void DetermineRunningStyles() {
  NigeCount = 0;
  SenkouCount = 0;
  KouiCount = 0;
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t r = 1; r <= rows; ++r) {
    const std::string& base = KinsouKyakushitsuArr[r];
    std::string style;
    if (base == "逃" || base == "追") {
      style = base;
    } else {
      StyleCounts counts = SurfaceRuns(r, true);
      if (Empty(counts)) counts = SurfaceRuns(r, false);
      style = Empty(counts) ? base : MajorityStyle(counts);
    }
    style = sys::SjisSafeLeft(style, 2);

    // Front-running experience over all five runs; 逃 wins over 先.
    bool ledOnce = false;
    bool frontOnce = false;
    for (std::int32_t slot = 1; slot <= kGosouRuns; ++slot) {
      if (GosouKeibajou[r][slot].empty()) continue;
      const std::string runStyle = RunStyle(r, slot);
      ledOnce = ledOnce || runStyle == "逃";
      frontOnce = frontOnce || runStyle == "先";
    }
    std::string experience = kNoExperience;
    if (style != "先" && frontOnce) experience = "先";
    if (style != "逃" && ledOnce) experience = "逃";

    // With the leading index, an experienced runner ranked first or second runs in front.
    if (ShisuZumiPart && style != "先" && style != "逃" && (experience == "先" || experience == "逃") &&
        (SenkouJuniArr[r] == 1 || SenkouJuniArr[r] == 2)) {
      style = "先";
      if (experience == "先") experience = kNoExperience;
    }

    KyakushitsuArr[r] = style;
    SenkouKeikenArr[r] = experience;
    if (IjouArr[r] == 0) {
      if (style == "逃") ++NigeCount;
      if (style == "先") ++SenkouCount;
      if (style == "好") ++KouiCount;
    }
  }
}

void ResetRunningStyles() {
  SenkouKeikenArr = {};
  NigeCount = 0;
  SenkouCount = 0;
  KouiCount = 0;
}

}  // namespace tavrin
