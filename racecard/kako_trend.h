// The past-ten-years trend of the open race: the same race found in each
// earlier year by its three-character short name (with the names it had
// before), and the texts of one year's row read from the stored race,
// runner and payout records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// One finisher line of a row.
struct KakoFinisher {
  std::string place;   // "１着"
  bool winner = false;  // position 1: bold
  std::string name, seirei, time, agari, kishu, ichi, ninki, taiju;
};

// One year of the trend. A row has data when raceLine is not empty.
struct KakoRow {
  std::string year, raceKey, date, dataKind, jyoCD, raceNum;
  std::string raceLine, joukenLine, courseLine, pace;
  std::int32_t distance = 0;
  std::string surface, trackCD, going;
  int toroku = 0, syusso = 0;
  std::array<KakoFinisher, 3> finishers;
  int finisherCount = 0;
  std::string tanPay, tanNinki, umarenPay, umarenNinki, wakurenPay, wakurenNinki;
  // The winner's time (m ss t), last 3 furlongs in tenths and corners, for
  // the SP index.
  std::string winTime, winCorners;
  std::int32_t winLast3f = 0;
  std::int32_t sp = 0;  // 0 = none
  bool HasData() const { return !raceLine.empty(); }
};

// Row 0 the previous year, row 9 ten years back.
inline std::array<KakoRow, 10> KakoRows;
inline bool KakoLoaded = false;
inline int KakoRowCount = 0;
inline int KakoHoverRow = -1;

// Empties the rows and clears KakoLoaded.
inline void ResetKakoTrend() {
  KakoRows = {};
  KakoLoaded = false;
  KakoRowCount = 0;
  KakoHoverRow = -1;
}

// Sums of the payouts counted for the averages.
struct KakoPayoutSums {
  std::int64_t tanSum = 0, renSum = 0;
  int tanCount = 0, renCount = 0;
};

// The months of a year searched for a race held in month (1..12), nearest
// first: month, month-1, month+1, ... wrapped into 1..12, each once.
std::vector<int> KakoMonthOrder(int month);

// 1-based number of the record of a day's race records (text) that is the
// open race's counterpart (RaceRyaku3, RaceGrade); 0 when none.
int FindKakoRaceIn(std::string_view records);

// The race record of the open race's counterpart in year, months searched
// in KakoMonthOrder(month), the day files of a month in name order, read
// checked (store/day_files.h); empty when none. Empty too, with the damage
// noted in faults, when a damaged file of its day touches the race (its
// race, runner or payout records), or when a damaged race file met on the
// way may have lost it: the year cannot be told.
std::string FindKakoYear(int year, int month, StoreFaults& faults);

// A row from a race record: key, date, the three conditions lines, pace.
KakoRow ReadKakoRace(std::string_view ra, int year);
// The first three finishers from the day's runner file (kept empty unless
// the race record is final, data kind "7"; empty too, noted in faults, when
// the runner file is damaged at the race).
void ReadKakoFinishers(KakoRow& row, StoreFaults& faults);
// Win and quinella (or bracket-quinella) payouts, added to sums; none, noted
// in faults, when the payout file is damaged at the race.
void ReadKakoPayouts(KakoRow& row, KakoPayoutSums& sums, StoreFaults& faults);
// The winner's SP index for the standard time of the race, 0 when anything
// is missing; limited to 10..990.
std::int32_t KakoSpIndex(const KakoRow& row, std::int32_t standard);
// The SP cell: "SP指数…" and the index / 10 rounded as two full-width
// digits; empty for 0.
std::string KakoSpText(std::int32_t sp);
// "平均単勝配当" / "平均馬連配当" with the rounded mean right-aligned in 6
// and "円"; the label alone when count is 0.
std::string KakoAverageText(const std::string& label, std::int64_t sum, int count);

}  // namespace tavrin
