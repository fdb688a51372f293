// The store's race days as the analysis reads them: each day's race (RA),
// runner (SE) and payout (HR) files read through the checked reader of a
// race day (store/day_files.h), their records parsed into the fields the
// analysis tests and indexed by race, and the horses' race indexes
// (read checked, store/race_index_read.h) and horse records (UM). What was
// read is kept while the store does not change (StoreGeneration) and the
// store folder stays the same, so a second run over the same days reads no
// file. A missing file is no data; a damaged one is kept with the day
// (BDay::files) or noted, for the window to tell.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/bunseki_day.h"
#include "store/store_faults.h"

namespace tavrin {

// A horse file that exists but could not be read.
struct BStoreFailure {
  std::string path;
  int error = 0;
};

// The day date (yyyymmdd): central when local is false, else the day files
// of the other racecourses. A day without a race file has no races; the
// records of a file damaged as a whole (or that cannot be read) are not
// taken, and its faults stand in its files.
const BDay& BunsekiDay(const std::string& date, bool local);

// Whether the store holds a central race or runner file of date, or
// anything in its place: a day the race-day search passes over (its race
// file holds no race it takes) may still be a day of damaged files.
bool BunsekiDayHasFiles(const std::string& date);

// The race index entries of a horse (18 bytes each, ascending), empty when
// it has none. Nullopt when the index is damaged or cannot be read: what is
// wrong is noted in faults (at every call).
std::optional<std::string_view> BunsekiHorseRaces(const std::string& horseId, StoreFaults& faults);

// The 14 breeding numbers of a horse's pedigree (父, 母, 父父, 父母, 母父,
// 母母, then the third generation), from its horse record found as
// FindUMRecord finds it by the first characters of its name; empty when
// there is none. Nullopt with failure set when the file could not be read.
std::optional<std::vector<std::string>> BunsekiPedigree(const std::string& name, const std::string& horseId,
                                                        BStoreFailure& failure);

// Drops everything kept.
void ClearBunsekiStore();

}  // namespace tavrin
