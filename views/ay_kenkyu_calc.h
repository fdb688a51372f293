// The figures of the one-day prediction research: how the marks of each
// race of a day would have paid under a fixed betting rule, for one ticket
// budget, against the day's payout records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// The marks of one race as the one-day table keeps them.
struct AYRaceMarks {
  std::vector<std::int32_t> horses;  // W1, W2, ... in mark order
  std::int32_t ranked = 0;           // horses whose lead character is a blank
  char sign = ' ';                   // confidence sign of W1
  std::string grade;                 // full-width grade letter ("Ｓ", "穴" ...)
};

// Races, hits, payout and stake of one cell.
struct AYCell {
  std::int32_t races = 0;
  std::int32_t hits = 0;
  std::int64_t payout = 0;
  std::int64_t stake = 0;
};

// The compounded win or place bet over the graded races.
struct AYRolling {
  std::int32_t races = 0;
  std::int32_t hits = 0;
  double value = 0;
};

struct AYHit {
  std::string key;
  std::string text;
};

inline constexpr int kAYAll = 4;  // venue row of all races
// Grade rows: 1 "穴のみ", 2 "ＡとＢ", 3 "Ａのみ".
struct AYColumn {
  std::array<AYCell, 5> umarenVenue, tanVenue;  // rows 1..3 venues, 4 all
  std::array<AYCell, 4> umarenGrade, wideGrade, tanGrade, fukuGrade;
  AYRolling tanRolling, fukuRolling;
  std::array<std::vector<AYHit>, 4> hitLists;  // quinella, exacta, trio, trifecta
};

// The marks of race `race` (1..12) of venue `venue` (1..3); false when the
// venue has no row for the race.
using AYMarksLookup = std::function<bool(std::int32_t venue, std::int32_t race, AYRaceMarks& marks)>;

// Confidence of a race from its sign.
std::int32_t AYConfidence(char sign);

// The quinella pairs ("0512") bought for a race under budget.
std::vector<std::string> AYQuinellaTickets(const AYRaceMarks& marks, std::int32_t budget);
// How many quinella tickets the race stakes (O).
std::int32_t AYQuinellaCount(const AYRaceMarks& marks, std::int32_t budget);

// Evaluates the day's payout records (whole records) for one budget.
// venueCodes are the day's racecourse codes, in venue order; date the day.
AYColumn FillAYKenkyuColumn(const std::vector<std::string>& payouts, std::int32_t budget,
                            const std::vector<std::string>& venueCodes, const std::string& date,
                            const AYMarksLookup& marks);

// The texts of a cell and of a rolling cell.
std::string AYCellText(const AYCell& cell);
std::string AYRollingText(const AYRolling& rolling);

// The day's live payout records of the races that no damage of its race or
// payout file touches (store/day_files.h), and that damage for the window
// to tell: a total of the day is never made of a damaged day's races as if
// they were all it held.
struct [[nodiscard]] AYPayouts {
  std::vector<std::string> records;
  StoreFaults faults;
};
// REQUIRES: JraDataDir is set; date is yyyymmdd.
AYPayouts ReadAYPayouts(const std::string& date);

}  // namespace tavrin
