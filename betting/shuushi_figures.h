// The figures of the balance tab's breakdown of a year's saved tickets by
// month, person, sire, racecourse or bet type: the rows computed into
// ShuushiRows (prediction/kaime_payout_rows.h), their orders by column, the
// cells a row shows and the year's total. The tab draws them into its grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "prediction/kaime_payout_rows.h"
#include "store/store_faults.h"

namespace tavrin {

// Fills ShuushiRows for kind (1 to 5, 7) from the settled races of year;
// false with error set when a ticket or payout file cannot be read. Lines
// that hold no sound ticket count nothing and go to faults (when given).
// No breakdown leaves a race out silently: a payout file that cannot be
// read or whose damage touches a race with counted tickets (of kinds 1 to 5
// also a runner file whose damage touches it) makes it false, with every
// such file of the year in damage and its text in error.
bool CalcShuushiBreakdown(std::uint8_t kind, const std::string& year, StoreFaults& damage,
                          std::string* error = nullptr, std::vector<LineFault>* faults = nullptr);
// Fills ShuushiRows with the months (kind 0) or racecourses (kind 6) of year
// from the totals of their ticket files; false with error on a failure, and
// with damage as above for the payout files.
bool CalcShuushiPeriods(std::uint8_t kind, const std::string& year, StoreFaults& damage,
                        std::string* error = nullptr, std::vector<LineFault>* faults = nullptr);
// The rows of a breakdown of any kind (0 to 7), in the order they were made.
bool CalcShuushiSummary(std::uint8_t kind, const std::string& year, StoreFaults& damage,
                        std::string* error = nullptr, std::vector<LineFault>* faults = nullptr);

// Sorts ShuushiRows by grid column 0 to 6 (rows equal in the column's keys
// keep their order).
void SortShuushiRows(std::int32_t column);

// The seven cells of a row named name: the name after a blank, the
// purchase, payout, return rate, races, hits and hit rate.
std::array<std::string, 7> ShuushiRowCells(const std::string& name, const ShuushiRow& row);

// Whether the breakdown of koumoku (0 to 7) ends in a total row, and that
// row's figures for rows (the bet types' total counts no races).
bool ShuushiHasTotal(std::int32_t koumoku);
ShuushiRow ShuushiTotal(const std::vector<ShuushiRow>& rows, std::int32_t koumoku);

// The note of the last race day counted, lastHiduke (yyyymmdd):
// "（１２月１３日の成績まで集計済み）"; empty without a month.
std::string ShuushiKoushinText(const std::string& lastHiduke);

}  // namespace tavrin
