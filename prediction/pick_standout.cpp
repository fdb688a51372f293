/*
 * Measures how clearly the first two picks beat the field and grades a front-running first pick.
 * The judges gate on index ranks, compare a pick's past figures with the best of the other
 * runners, and write the results to shared globals. A failed test returns early and leaves earlier
 * values standing, so those must be reset before a race is judged. JudgeFirstPick has to run
 * before JudgeSecondPick, which reads TokushutsuArr[2].
 */
#include "prediction/pick_standout.h"

#include <algorithm>
#include <array>
#include <string>

#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_engine.h"
#include "prediction/mark_state.h"
#include "prediction/running_styles.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

bool InCard(std::int32_t row) { return row >= 1 && row <= kMaxCardRows; }

// Value of the runner in place `place` of an order; 0 when the place is empty.
std::int32_t ValueAt(const RowArray<std::int32_t>& values, const RowArray<std::uint8_t>& order,
                     std::int32_t place) {
  // An order entry outside the card, such as 0, marks an empty place and must not be used as a
  // row.
  const std::int32_t row = order[place];
  return InCard(row) ? values[row] : 0;
}

bool StyleIs(std::int32_t row, const char* style) { return KyakushitsuArr[row] == style; }

// The three highest ベストSP values of the running runners other than the
// given rows (equal values may repeat); 0 where fewer runners remain.
std::array<std::int32_t, 3> BestOfOthers(std::int32_t a, std::int32_t b) {
  std::array<std::int32_t, 3> top{};
  for (std::int32_t row = 1; row <= RunnerCount && row <= kMaxCardRows; ++row) {
    // A row number of 0 matches no runner, so JudgeFirstPick passes 0 as b to exclude only its own
    // pick.
    if (row == a || row == b || IjouArr[row] != 0) continue;
    std::int32_t v = BestSPShisuArr[row];
    // A larger value takes the slot and the displaced one moves on down: 75 entering 80, 70, 60
    // gives 80, 75, 70.
    for (std::int32_t& t : top) {
      if (v > t) std::swap(v, t);
    }
  }
  return top;
}

}  // namespace

// The added 1 rounds a half up: 81 and 78 give 80. A second of 0 means there is no second figure,
// so it must not drag the mean down.
std::int32_t ComparableFigures::Value() const { return second != 0 ? (best + second + 1) / 2 : best; }

ComparableFigures GetComparableFigures(std::int32_t row, bool wide) {
  ComparableFigures f;
  if (!InCard(row)) return f;
  const std::int32_t low = wide ? KyoriWindowLow2 : KyoriWindowLow;
  const std::int32_t high = wide ? KyoriWindowHigh2 : KyoriWindowHigh;
  for (std::int32_t j = 1; j <= kGosouRuns; ++j) {
    const std::int32_t figure = GosouSPShisu[row][j];
    if (figure == 0 || GosouShibaDa[row][j] != RaceShibaDa) continue;
    if (GosouKyori[row][j] < low || GosouKyori[row][j] > high) continue;
    ++f.count;
    // A figure equal to the best falls through to the second test, so two runs of 70 give best 70
    // and second 70.
    if (figure > f.best) {
      f.second = f.best;
      f.best = figure;
    } else if (figure > f.second) {
      f.second = figure;
    }
  }
  return f;
}

std::int32_t StandoutPoints(std::int32_t value, std::int32_t other) {
  const std::int32_t diff = value - other;
  // Only a strict lead earns points, so a result above 0 also tells callers that value was ahead.
  // A lead of 10 gives 2 and a lead of 11 gives 3; the cap keeps the result within the two digits
  // StoredMarksLine writes.
  if (diff <= 0) return 0;
  return std::min((diff + 4) / 5, 99);
}

namespace {

// The index tests a pick in place `place` (1 or 2) must clear: closing index
// above 500 and the order's next runner too; the speed indices ranked
// `place` or better and ahead of the next runner; SP2 present.
bool ClearsIndexTests(std::int32_t row, std::int32_t place) {
  const std::int32_t next = place + 1;
  const std::int32_t sue = SueShisuArr[row];
  const std::int32_t sueNext = ValueAt(SueShisuArr, SueJunbanArr, next);
  // The next runner must exceed 500 too, so an empty next place, which counts as 0, fails here.
  if (!(sue > 500 && SueJuniArr[row] <= place && sueNext > 500 && sue > sueNext)) return false;
  if (!(SouSPJuniArr[row] <= place && SouSPShisuArr[row] > ValueAt(SouSPShisuArr, SouSPJunbanArr, next))) {
    return false;
  }
  const std::int32_t maeSP = MaeSPShisuArr[row];
  if (!(maeSP > 0 && MaeSPJuniArr[row] <= place && maeSP > ValueAt(MaeSPShisuArr, MaeSPJunbanArr, next))) {
    return false;
  }
  // These last indices need the rank and a value, but no lead over the next runner.
  if (!(SPShisuArr[row] > 0 && SPJuniArr[row] <= place)) return false;
  return BestSPJuniArr[row] <= place && SP2ShisuArr[row] > 0;
}

}  // namespace

void JudgeFirstPick(std::int32_t r) {
  if (ShirushiCount < 3 || !InCard(r) || !ClearsIndexTests(r, 1)) return;
  const ComparableFigures figures = GetComparableFigures(r, false);
  const std::int32_t v = figures.Value();
  const auto [m1, m2, m3] = BestOfOthers(r, 0);
  // BestOfOthers sorts downwards, so beating m2 implies beating m3, and the tests can nest. With v
  // 100 against 92, 88 and 75, the points for places 1 to 3 are 2, 3 and 5.
  if (m3 > 0 && m3 < v) {
    TokushutsuArr[3] = StandoutPoints(v, m3);
    if (v > m2) {
      Shinraido = 85;
      TokushutsuArr[2] = StandoutPoints(v, m2);
      if (v > m1) {
        Shinraido = 90;
        TokushutsuArr[1] = StandoutPoints(v, m1);
        const bool noWeight = BataijuuMinArr[r] == 0;
        const bool styled = StyleIs(r, "逃") || StyleIs(r, "追") || (StyleIs(r, "差") && SenkouKeikenArr[r] == "　");
        const bool lastRaceBehind = MaeSPShisuArr[r] <= ValueAt(BestSPShisuArr, BestSPJunbanArr, 2);
        // One doubt is enough to take the 90 back to 85; the standout points stay.
        if (noWeight || styled || lastRaceBehind) Shinraido = 85;
      }
    }
  }
  // This runs even when the comparisons above failed, and it overrides an 85 or 90 without
  // touching TokushutsuArr.
  const bool closerOnly = StyleIs(r, "追") && SenkouKeikenArr[r] == "　";
  if (closerOnly || NoDataCount >= 3 || figures.second == 0) Shinraido = 70;
}

void JudgeSecondPick(std::int32_t r, std::int32_t s) {
  // The second pick is judged only when the first pick already beat the second best of its rivals.
  if (TokushutsuArr[2] <= 0 || ShirushiCount < 4 || !InCard(s) || !ClearsIndexTests(s, 2)) return;
  const std::int32_t v2 = GetComparableFigures(s, true).Value();
  // Both picks are left out, so s is measured against the remaining field only.
  const auto [m1, m2, m3] = BestOfOthers(r, s);
  (void)m1;
  if (m3 > 0 && m3 < v2) {
    TokushutsuArr[5] = StandoutPoints(v2, m3);
    if (v2 > m2) TokushutsuArr[4] = StandoutPoints(v2, m2);
  }
}

void JudgeFrontRunner(std::int32_t r) {
  if (ShirushiCount < 2 || NoDataCount > 2 || !InCard(r)) return;
  if (StyleIs(r, "差") || StyleIs(r, "追")) return;
  const bool front = StyleIs(r, "逃") || StyleIs(r, "先") || SenkouKeikenArr[r] == "逃" || SenkouKeikenArr[r] == "先";
  if (!front || GosouKyakushitsu[r][1] == "差" || GosouKyakushitsu[r][1] == "追") return;
  const bool leads = SPShisuArr[r] > 0 && SPShisuArr[r] > ValueAt(SPShisuArr, SPJunbanArr, 2) &&
                     BestSPShisuArr[r] > 0 && BestSPShisuArr[r] > ValueAt(BestSPShisuArr, BestSPJunbanArr, 2) &&
                     SouSPShisuArr[r] > ValueAt(SouSPShisuArr, SouSPJunbanArr, 2) &&
                     SueShisuArr[r] > ValueAt(SueShisuArr, SueJunbanArr, 2);
  if (!leads) return;

  const ComparableFigures figures = GetComparableFigures(r, false);
  // With two or more comparable runs the weaker of the two best must still beat the runner-up: 90
  // and 84 count as 84.
  const std::int32_t w = figures.count >= 2 ? figures.second : figures.best;
  if (!(ValueAt(BestSPShisuArr, BestSPJunbanArr, 2) < w)) return;

  // The two most recent races with a finishing position.
  std::int32_t p[2] = {0, 0};
  std::int32_t c[2] = {0, 0};
  // Runs without a finish are skipped without using up a slot; a slot left at 0 fails ledHome.
  for (std::int32_t j = 1, found = 0; j <= kGosouRuns && found < 2; ++j) {
    const std::int32_t finish = PastFinish(r, j);
    if (finish <= 0) continue;
    p[found] = finish;
    c[found] = PastFourthCorner(r, j);
    ++found;
  }
  // The runner held its place from the fourth corner, or won: fourth corner 3 and finish 2 passes,
  // 1 and 2 does not.
  const auto ledHome = [&](int k) { return (p[k] > 0 && p[k] <= c[k]) || p[k] == 1; };
  if (!ledHome(0) && !ledHome(1)) return;

  // The level is lowered step by step, and each return below keeps the level reached so far. It
  // stays 5 when only the older of the two races passes.
  HonmeiLevel = 5;
  if (!ledHome(0)) return;
  HonmeiLevel = 4;
  const std::int32_t senkou = SenkouShisuArr[r];
  const std::int32_t souSenkou = SouSenkouShisuArr[r];
  if (!(senkou > 10 && souSenkou > 10 && senkou > ValueAt(SenkouShisuArr, SenkouJunbanArr, 2) &&
        souSenkou > ValueAt(SouSenkouShisuArr, SouSenkouJunbanArr, 2))) {
    return;
  }
  HonmeiLevel = 3;
  if (figures.count >= 2) HonmeiLevel = 2;
}

}  // namespace tavrin
