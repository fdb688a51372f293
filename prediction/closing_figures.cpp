/*
 * Turns the head-to-head tables into a closing figure and a grade for each runner's past races.
 * ComputeClosingFigures first ranks the runners over all races, then builds the tables of one past
 * race at a time and has them scored before the next race's tables are built. The ranks in
 * SouSueJuniArr come from the overall step and weight every race's figures. The grades do not use
 * the tables: GradeOfRun judges the past race's own data and, for an "Ａ", compares it with the
 * open race.
 */
#include "prediction/closing_figures.h"

#include <algorithm>

#include "core/race_labels.h"
#include "core/text_routines.h"
#include "prediction/head_to_head.h"
#include "prediction/index_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

constexpr char kGradeA[] = "Ａ";
constexpr char kGradeB[] = "Ｂ";
constexpr char kGradeC[] = "Ｃ";

// Field bucket of a number of starters.
std::int32_t FieldBucket(std::int32_t starters) {
  // GradeOfRun uses the bucket as a limit for corner positions too: 12 starters give 6, so its
  // margin test wants fifth or better at corners 3 and 4. Numbers outside 1 to 99 come back
  // unchanged.
  if (starters >= 1 && starters <= 6) return 4;
  if (starters >= 7 && starters <= 10) return 5;
  if (starters >= 11 && starters <= 14) return 6;
  if (starters >= 15 && starters <= 99) return 7;
  return starters;
}

// The pace class one step slower; "超Ｓ" stays.
std::string SlowerPace(const std::string& pace) {
  if (pace == "Ｓ") return "超Ｓ";
  if (pace == "遅Ｍ") return "Ｓ";
  if (pace == "Ｍ") return "遅Ｍ";
  if (pace == "速Ｍ") return "Ｍ";
  if (pace == "Ｈ") return "速Ｍ";
  return pace;
}

// The winning margin in tenths of a second: the time difference d.d with
// its "." removed.
std::int32_t WinningMargin(const std::string& timeSa) {
  // "0.3" becomes "03" and so 3; "1.2" becomes 12.
  std::string digits(timeSa);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  return ValInt(digits);
}

bool IsTwoOrThreeYearOldRace(const std::string& raceType) {
  return raceType == "11" || raceType == "12" || raceType == "21" || raceType == "22";
}

// Whether past race j of row i compares with the open race.
bool ComparableToOpenRace(std::int32_t i, std::int32_t j) {
  const std::int32_t distance = GosouKyori[i][j];
  if (distance < KyoriWindowLow || distance > KyoriWindowHigh) return false;
  if (GosouShibaDa[i][j] != RaceShibaDa) return false;
  if (GosouBaba[i][j] == "重" || GosouBaba[i][j] == "不") return false;
  const int openRank = GetClassRank(RaceClass, RaceShubetsuCD, RaceKigouCD, RaceJuuryouCD, 1);
  // The flag follows the open race's type, not the past race's.
  const std::uint8_t ageFlag = IsTwoOrThreeYearOldRace(RaceShubetsuCD) ? 1 : 0;
  const int pastRank =
      GetClassRank(GosouClass[i][j], GosouShubetsuCD[i][j], GosouKigouCD[i][j], GosouJuuryouCD[i][j], ageFlag);
  // The past race may rank at most two below the open one: against an open rank of 8, 6 passes and
  // 5 fails.
  if (pastRank <= openRank - 3) return false;
  return ValInt(GosouTousuu[i][j]) > 8;
}

}  // namespace

std::string GradeOfRun(std::int32_t i, std::int32_t j) {
  if (ValInt(GosouChakujun[i][j]) != 1) return kGradeC;
  const std::string& jyo = GosouJyoCD[i][j];
  // Compared as text, which orders two-digit codes correctly. Such a win is "Ｂ" whatever its pace
  // or margin.
  if (jyo < "01" || jyo > "10" || GosouShibaDa[i][j] == "障") return kGradeB;

  const std::int32_t fb = FieldBucket(ValInt(GosouTousuu[i][j]));
  const std::int32_t margin = WinningMargin(GosouTimeSa[i][j]);
  const std::string& corners = GosouCorner[i][j];
  const std::int32_t c2 = CornerPosition(corners, 2);
  const std::int32_t c3 = CornerPosition(corners, 3);
  const std::int32_t c4 = CornerPosition(corners, 4);
  const std::int32_t distance = GosouKyori[i][j];
  const std::string& racePace = GosouPace[i][j];
  std::string ownPace = GosouIchiPace[i][j];
  // Without a pace of its own, a runner leading at corner 3 takes the race's pace and any other
  // the next slower class. In an "Ｈ" race a runner lying second there gets "速Ｍ" and so fails
  // fromTheFront.
  if (ownPace.empty()) ownPace = c3 == 1 ? racePace : SlowerPace(racePace);
  const bool fromTheFront = ownPace == "Ｈ" && c2 <= 3 && c3 <= 3 && c4 <= 3;
  const bool byMarginWithFastestFinish =
      margin >= 2 && GosouAgariTop[i][j] == 1 && c3 <= fb - 1 && c4 <= fb - 1;

  std::string grade = kGradeC;
  if (distance < 1300) {
    if (racePace != "Ｈ" && (c3 >= 6 || c4 >= 6)) grade = kGradeA;
    if (fromTheFront) grade = kGradeA;
    if (byMarginWithFastestFinish) grade = kGradeA;
    if (grade == kGradeA && distance <= 1100) grade = kGradeB;
    // Leading at corner 3 limits the win to "Ｂ", so this has to follow every test that can give
    // "Ａ".
    if (grade == kGradeA && c3 == 1) grade = kGradeB;
  } else {
    if (racePace == "超Ｓ" && (c3 >= 5 || c4 >= 5)) grade = kGradeA;
    if (grade == kGradeA && ((distance >= 2200 && racePace != "超Ｓ" && racePace != "Ｓ" && c3 > fb) ||
                             (racePace != "超Ｓ" && c4 > fb))) {
      grade = kGradeB;
    }
    if (fromTheFront) grade = kGradeA;
    if (byMarginWithFastestFinish) grade = kGradeA;
    if (grade == kGradeA && c3 == 1) grade = kGradeB;
  }
  if (grade == kGradeA && !ComparableToOpenRace(i, j)) grade = kGradeB;
  return grade;
}

void ComputeRaceClosingFigures(std::int32_t race) {
  if (race < 1 || race > kGosouRuns) return;
  // Keeps both loops within the card's rows; with no runners nothing is written.
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t ri = SouSueJuniArr[i];
    std::int32_t best = 0;   // the best win
    std::int32_t worst = 0;  // the worst loss
    for (std::int32_t k = 1; k <= n; ++k) {
      const std::int32_t rk = SouSueJuniArr[k];
      const std::int32_t d = TaisenWinTbl[i][k] - TaisenLossTbl[i][k];
      std::int32_t f = 0;
      std::int32_t g = 0;
      if (d == 1) {
        // With n = 10, one net win over the runner ranked 3 gives (20 - 3 + 1) * 2 = 36, and two
        // or more give 72. Beating a better-ranked opponent counts for more.
        f = (2 * n - rk + 1) * 2;
      } else if (d >= 2) {
        f = (2 * n - rk + 1) * 4;
      } else if (d == -1) {
        // Losing to a lower-ranked opponent costs more: one net loss to rank 3 is 6, to rank 9 it
        // is 18.
        g = rk * 2;
      } else if (d <= -2) {
        g = rk * 4;
      } else if (TaisenWinTbl[i][k] > 0) {
        // Level, but with wins on both sides: with n = 10, ranks 4 and 3 give 20 - 7 + 1 = 14.
        f = 2 * n - (ri + rk) + 1;
      }
      best = std::max(best, f);
      worst = std::max(worst, g);
    }
    std::int32_t figure = 500 + best - worst;
    // Best 36 and worst 12 give 524, raised to 525. When best and worst cancel out, 501 sets the
    // runner apart from one without evidence at 500.
    if ((figure == 500 && best > 0) || figure > 500) ++figure;
    GosouSueShisu[i][race] = figure;
    GosouRank[i][race] = GradeOfRun(i, race);
  }
}

void ComputeClosingFigures() {
  BuildTaisenTables();
  RankMatchWins();
  ComputeMatchScores();
  RankMatchScores();
  for (std::int32_t race = 1; race <= kGosouRuns; ++race) {
    BuildRaceTaisenTables(race);
    ComputeRaceClosingFigures(race);
  }
}

}  // namespace tavrin
