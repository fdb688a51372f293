#include "prediction/index_computation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "prediction/closing_figures.h"
#include "prediction/index_day_files.h"
#include "prediction/index_state.h"
#include "prediction/index_table.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/reference_rates.h"
#include "prediction/standard_time_day.h"
#include "racecard/card_building.h"
#include "racecard/distance_window.h"
#include "racecard/race_card_state.h"
#include "store/day_files.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {
namespace {

constexpr std::int32_t kPaceMode = 1;
constexpr std::int32_t kTimeMode = 2;
// Earlier races of an opponent that the deeper comparison follows.
constexpr std::int32_t kDeeperRaces = 5;

// What the comparisons read of one run.
struct Run {
  std::int32_t finish = 0;   // arrival order, or the final position when that is 0
  std::int32_t time = 0;     // finishing time as its 4-digit number
  std::int32_t last3f = 0;   // tenths of a second
  std::int32_t corner4 = 0;  // position at the fourth corner
};

Run RunOfRecord(const IndexRunner& rec) {
  Run run;
  run.finish = rec.arrival;
  if (run.finish == 0) run.finish = rec.official;
  run.time = rec.time;
  run.last3f = rec.last3f;
  run.corner4 = rec.corner4;
  return run;
}

Run RunOfPastRace(std::int32_t row, std::int32_t race) {
  Run run;
  run.finish = ValInt(GosouChakujun[row][race]);
  run.time = ValInt(GosouTime[row][race]);
  run.last3f = ValInt(GosouAgari[row][race]);
  run.corner4 = CornerPosition(GosouCorner[row][race], 4);
  return run;
}

// A finisher is used when it came 1st to 5th, or 6th to 9th no worse than
// its place at the fourth corner.
bool PassesRunGate(const Run& run) {
  return run.finish > 0 && (run.finish <= 5 || (run.finish <= 9 && run.finish <= run.corner4));
}

// Card row k disregards the past race of raceKey.
bool DisregardsRace(std::int32_t k, std::string_view raceKey) {
  for (std::int32_t m = 1; m <= kGosouRuns; ++m) {
    if (RunDisregarded(k, m) && GosouRaceKey[k][m] == raceKey) return true;
  }
  return false;
}

void AddPoints(std::uint16_t& cell, std::int32_t points) {
  cell = static_cast<std::uint16_t>(
      std::min<std::int32_t>(cell + points, std::numeric_limits<std::uint16_t>::max()));
}

// Past race `race` of card row `row` while its evidence is collected.
struct PastRace {
  std::int32_t row = 0;
  std::int32_t race = 0;
  std::int32_t mode = 0;
  Run own;
  std::int32_t pace = 0;  // EarlyPaceValue of own
  // The distance window of the race widened by 200 m each way.
  std::int32_t low = 0;
  std::int32_t high = 0;
};

// Points of the runner (d1) and of another finisher of its race (d2), and
// the difference of their measures (the runner's minus the other's).
struct Points {
  std::int32_t win = 0;
  std::int32_t loss = 0;
  std::int32_t diff = 0;
};

Points ComparePair(const PastRace& past, const Run& other, std::int32_t otherPace) {
  Points points;
  const Run& own = past.own;
  if (past.mode == kPaceMode && past.pace > 0 && otherPace > 0) {
    const std::int32_t sum = past.pace + own.last3f;
    const std::int32_t otherSum = otherPace + other.last3f;
    points.diff = sum - otherSum;
    if (sum == otherSum) {
      points.win = points.loss = 1;
    } else if (otherSum > sum) {
      points.win = 2;
    } else {
      points.loss = 2;
    }
  } else if (own.time > 0 && other.time > 0) {
    const std::int32_t step = past.mode == kTimeMode ? 2 : 1;
    points.diff = own.time - other.time;
    if (own.time == other.time) {
      points.win = points.loss = 1;
    } else if (own.time < other.time) {
      points.win = step;
    } else {
      points.loss = step;
    }
  }
  if (!(GosouShibaDa[past.row][past.race] == "芝" && GosouBaba[past.row][past.race] == "不")) {
    points.win *= 2;
    points.loss *= 2;
  }
  return points;
}

// Opponent O beat or lost to the runner clearly in the past race: every
// horse X that O beat (or that beat O) in one of O's five races before that
// day, by more than the runner's margin over O, counts as beaten by the
// runner (or as beating it).
void CompareThroughOpponent(const PastRace& past, const std::string& opponentId, const Points& points,
                            StoreFaults& faults) {
  WaitPump();
  const std::string* entries = HorseIndexEntries(opponentId, faults);
  if (!entries) return;
  const std::int32_t i = past.row;
  const std::int32_t j = past.race;
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  const std::int32_t pastDate = ValInt(GosouHiduke[i][j]);
  const auto keyAt = [entries](std::size_t entry) {
    return entries->substr((entry - 1) * kRaceIndexEntrySize, kRaceIndexKeySize);
  };
  std::size_t entry = entries->size() / kRaceIndexEntrySize;
  while (entry > 0 && ValInt(RaceKey(keyAt(entry)).Hiduke()) >= pastDate) --entry;

  // A race the store lacks, or whose day file a damage touches (noted),
  // still takes its place among the five.
  for (std::int32_t taken = 0; entry > 0 && taken < kDeeperRaces; --entry, ++taken) {
    WaitPump();
    const std::string key = keyAt(entry);
    const DayRace* race = DayRaceRecord(key, faults);
    if (!race) continue;
    const std::int32_t distance = race->distance;
    const std::string surface = SurfaceText(race->track);
    const std::int32_t limit = race->registered;
    const std::int32_t going = surface == "ダ" ? race->dirtGoing : race->turfGoing;
    if ((surface == "芝" && going == 4) || surface != GosouShibaDa[i][j] || distance < past.low ||
        distance > past.high) {
      continue;
    }
    const RaceKey parts(key);
    const std::vector<IndexRunner>* field = DayRaceRunners(parts.Hiduke(), parts.JyoCD(), parts.RaceNum(), faults);
    if (!field) continue;
    const std::vector<IndexRunner>& runners = *field;
    const auto opponent = std::find_if(runners.begin(), runners.end(),
                                       [&](const IndexRunner& rec) { return rec.HorseId() == opponentId; });
    if (opponent == runners.end()) continue;
    const std::int32_t opponentNumber = opponent->horseNumber;
    const Run o = RunOfRecord(*opponent);
    if (!PassesRunGate(o)) continue;
    const std::int32_t opponentPace = EarlyPaceValue(o.time, o.last3f, distance, surface);

    std::int32_t handled = 0;
    for (const IndexRunner& rec : runners) {
      if (handled >= limit) break;
      const std::int32_t number = rec.horseNumber;
      if (number == opponentNumber || number == 0) continue;
      ++handled;
      const std::int32_t x = AddOpponent(std::string(rec.HorseId()));
      if (x <= n && DisregardsRace(x, key)) continue;
      const Run other = RunOfRecord(rec);
      if (!PassesRunGate(other)) continue;
      const std::int32_t otherPace = EarlyPaceValue(other.time, other.last3f, distance, surface);
      const bool paces = opponentPace > 0 && otherPace > 0;
      const bool times = o.time > 0 && other.time > 0;
      const std::int32_t opponentPaceSum = opponentPace + o.last3f + points.diff;
      const std::int32_t otherPaceSum = otherPace + other.last3f;
      const std::int32_t opponentTime = o.time + points.diff;
      if (points.win > points.loss) {
        const bool beaten = past.mode == kPaceMode ? paces && opponentPaceSum < otherPaceSum
                                                   : times && opponentTime < other.time;
        if (beaten) {
          AddPoints(OppWinPts[i][x], 2);
          AddPoints(OppRaceWinPts[i][j][x], 2);
        }
      } else if (points.loss > points.win) {
        const bool beating = past.mode == kPaceMode ? paces && opponentPaceSum > otherPaceSum
                                                    : times && opponentTime > other.time;
        if (beating) {
          AddPoints(OppLossPts[i][x], 2);
          AddPoints(OppRaceLossPts[i][j][x], 2);
        }
      }
    }
  }
}

// The card's other runners that ran the same distance at a comparable
// meeting (same course kind, surface and going, within two months) and
// passed the run gate there: the runner gains 2 points over each it was
// faster than. Their own passes record what they gain over the runner.
void CompareNeighbours(const PastRace& past) {
  const std::int32_t i = past.row;
  const std::int32_t j = past.race;
  const std::array<std::string, 5> keys = {ComparableKey(i, j), ComparableKeyPrevMonth(i, j),
                                           ComparableKeyNextMonth(i, j), ComparableKeyPrev2Months(i, j),
                                           ComparableKeyNext2Months(i, j)};
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t k = 1; k <= n; ++k) {
    if (k == i) continue;
    for (std::int32_t m = 1; m <= kGosouRuns; ++m) {
      if (GosouKeibajou[k][m].empty() || RunDisregarded(k, m)) continue;
      if (GosouHiduke[k][m] == GosouHiduke[i][j] && GosouRaceNum[k][m] == GosouRaceNum[i][j]) continue;
      if (GosouKyori[k][m] != GosouKyori[i][j]) continue;
      if (std::find(keys.begin(), keys.end(), ComparableKey(k, m)) == keys.end()) continue;
      const Run other = RunOfPastRace(k, m);
      if (!PassesRunGate(other)) continue;
      const std::int32_t otherPace = EarlyPaceValue(other.time, other.last3f, GosouKyori[i][j], GosouShibaDa[i][j]);
      const bool faster = past.mode == kPaceMode
                              ? past.pace > 0 && otherPace > 0 && past.pace + past.own.last3f < otherPace + other.last3f
                              : past.own.time > 0 && other.time > 0 && past.own.time < other.time;
      if (faster) {
        AddPoints(OppWinPts[i][k], 2);
        AddPoints(OppRaceWinPts[i][j][k], 2);
      }
    }
  }
}

// The evidence of past race j of card row i. final is cleared when the
// runner's own record there is not final yet, or when a damage of the
// race's runner file touches it (noted in faults): such a race gives no
// evidence.
void CompareInPastRace(std::int32_t i, std::int32_t j, std::int32_t mode, bool central, bool& final,
                       StoreFaults& faults) {
  PastRace past;
  past.row = i;
  past.race = j;
  past.mode = mode;
  past.own = RunOfPastRace(i, j);
  if (!PassesRunGate(past.own)) return;
  const std::int32_t distance = GosouKyori[i][j];
  const std::string& surface = GosouShibaDa[i][j];
  GetDistanceWindow(distance, past.low, past.high);
  past.low -= 200;
  past.high += 200;
  past.pace = EarlyPaceValue(past.own.time, past.own.last3f, distance, surface);

  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  const std::int32_t limit = ValInt(GosouTourokuTousuu[i][j]);
  std::int32_t handled = 0;
  const std::vector<IndexRunner>* field =
      DayRaceRunners(GosouHiduke[i][j], GosouJyoCD[i][j], GosouRaceNum[i][j], faults);
  if (!field) {
    final = false;
    return;
  }
  for (const IndexRunner& rec : *field) {
    if (handled >= limit) break;
    const std::string_view number = rec.Number();
    if (number == GosouUmaban[i][j]) {
      if (rec.kind >= '1' && rec.kind <= '6') final = false;
      continue;
    }
    if (number == "00") continue;
    ++handled;
    const std::string horseId(rec.HorseId());
    const std::int32_t k = AddOpponent(horseId);
    if (k <= n && DisregardsRace(k, rec.RaceKey())) continue;
    const Run other = RunOfRecord(rec);
    if (other.finish <= 0) continue;
    Points points;
    if (PassesRunGate(other)) {
      points = ComparePair(past, other, EarlyPaceValue(other.time, other.last3f, distance, surface));
    }
    AddPoints(OppWinPts[i][k], points.win);
    AddPoints(OppRaceWinPts[i][j][k], points.win);
    AddPoints(OppLossPts[i][k], points.loss);
    AddPoints(OppRaceLossPts[i][j][k], points.loss);
    if (k <= n) {
      AddPoints(CardWinPts[i][j][k], points.win);
      AddPoints(CardLossPts[i][j][k], points.loss);
    }
    if (central && points.win != points.loss && (points.win >= 4 || points.loss >= 4)) {
      CompareThroughOpponent(past, horseId, points, faults);
    }
  }
  if (GosouBaba[i][j] == "良") CompareNeighbours(past);
}

// Counts past race j of card row i for the reference rates and collects
// its evidence.
void CollectPastRace(std::int32_t i, std::int32_t j, std::int32_t mode, ReferenceCounts& counts,
                     StoreFaults& faults) {
  WaitPump();
  if (GosouKeibajou[i][j].empty() || RunDisregarded(i, j)) return;
  const std::string& jyoCD = GosouJyoCD[i][j];
  const bool central = jyoCD >= "01" && jyoCD <= "10";
  bool final = true;
  CompareInPastRace(i, j, mode, central, final, faults);
  ++counts.runs;
  if (central) ++counts.centralRuns;
  if (final) {
    ++counts.finalRuns;
    if (central) ++counts.centralFinalRuns;
  }
}

// The comparable key of a past race with its year and month moved by
// months.
std::string ShiftedComparableKey(std::int32_t row, std::int32_t race, std::int32_t months) {
  const std::string& name = GosouKeibajou[row][race];
  std::string course = name.substr(0, std::min<std::size_t>(2, name.size()));
  if (TrackVariant(GosouTrackCD[row][race]) == KijunVariant::kInner) {
    if (course == "京") course = "都";
    else if (course == "新") course = "潟";
    else if (course == "阪") course = "神";
  }
  const std::string& date = GosouHiduke[row][race];
  std::string yearMonth = date.substr(0, std::min<std::size_t>(6, date.size()));
  if (months != 0 && yearMonth.size() == 6) {
    const std::int32_t total = ValInt(yearMonth.substr(0, 4)) * 12 + ValInt(yearMonth.substr(4, 2)) - 1 + months;
    if (total >= 0 && total / 12 <= 9999) {
      char text[16];
      std::snprintf(text, sizeof text, "%04d%02d", total / 12, total % 12 + 1);
      yearMonth = text;
    }
  }
  return course + yearMonth + GosouShibaDa[row][race] + GosouBaba[row][race];
}

}  // namespace

std::int32_t IndexComparisonMode() {
  return RaceKyori > 1400 || (RaceKyori == 1400 && RaceKeibajouName == "東京") ? kPaceMode : kTimeMode;
}

StoreFaults ComputeIndices(std::int32_t mode) {
  StoreFaults faults;
  // The runners' past races and their opponents' come round again and again.
  const RaceDayFilesHeld days;
  if (ShisuZumi) {
    PredictAndSave(mode);
    return faults;
  }
  BeginWait("末脚指数を計算しています");
  StartOpponentList();
  const std::int32_t n = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t i = 1; i <= n; ++i) ShirushiArr[i].clear();
  const std::int32_t comparison = IndexComparisonMode();
  BeginIndexDayFiles();

  ReferenceCounts counts;
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = 1; j <= kGosouRuns; ++j) CollectPastRace(i, j, comparison, counts, faults);
  }

  ComputeClosingFigures();
  BeginWait("スピード指数を計算しています");
  ComputeRaceSpeedFigures(faults);
  EndWait();
  SetReferenceRates(counts);
  ShisuZumi = true;
  ShisuZumiPart = true;
  PredictAndSave(mode);
  EndWait();
  return faults;
}

std::int32_t EarlyPaceValue(std::int32_t time, std::int32_t last3f, std::int32_t distance,
                            const std::string& surface) {
  if (distance < 1400 || time <= 0 || time > 9999 || last3f <= 0 || last3f == 999) return 0;
  const std::int32_t tenths = time / 1000 * 600 + time / 10 % 100 * 10 + time % 10;
  const std::int32_t before = surface == "障" ? distance - 200 : distance - 600;
  const double perMetre = static_cast<double>(tenths - last3f) * 10.0 / before;
  const std::int32_t weight = std::min((distance - 800) / 100, 12);
  return static_cast<std::int32_t>(std::trunc(weight * perMetre * 10.0 + 0.5));
}

std::string ComparableKey(std::int32_t row, std::int32_t race) { return ShiftedComparableKey(row, race, 0); }
std::string ComparableKeyPrevMonth(std::int32_t row, std::int32_t race) {
  return ShiftedComparableKey(row, race, -1);
}
std::string ComparableKeyPrev2Months(std::int32_t row, std::int32_t race) {
  return ShiftedComparableKey(row, race, -2);
}
std::string ComparableKeyNextMonth(std::int32_t row, std::int32_t race) {
  return ShiftedComparableKey(row, race, 1);
}
std::string ComparableKeyNext2Months(std::int32_t row, std::int32_t race) {
  return ShiftedComparableKey(row, race, 2);
}

}  // namespace tavrin
