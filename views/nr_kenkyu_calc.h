// The figures of the watched-horse research: the runs of the watched horses
// after their registration, with finishing counts and average returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// One row of the watch list, newest registration first.
struct NRWatchRow {
  std::string name;      // as the list shows it, in parentheses when stopped
  std::string date;      // registration race date yyyymmdd; "00000000" unraced
  std::string rank;      // "Ｓ", "Ａ", "Ｂ" or "Ｃ"
  std::string horseId;   // 10 digits
  std::string stopDate;  // yyyymmdd, "00000000" while watched
};

struct NRRun {
  std::string key;
  std::string line;
};

struct NRResult {
  std::vector<NRRun> runs;  // newest race first
  std::int32_t first = 0, second = 0, third = 0, outside = 0;
  std::int64_t winSum = 0, placeSum = 0;
  std::string latest = "00000000";
  bool noWatchRows = false;
  // What the research met of damaged store files: a horse's race index that
  // cannot be read (the research stops there) or is damaged (its horse
  // counts no run), and a damaged file of a run's day (that run is not
  // counted). The window tells it.
  StoreFaults faults;
};

inline constexpr std::int32_t kNRAllRanks = 3;
inline constexpr std::size_t kNRMaxRuns = 100000;

// True when the rank passes filter index sel (items of NeraidoBox).
bool NRRankPasses(std::int32_t sel, const std::string& rank);

// The runs of the rows passing sel, read from the horses' race index files
// under jraDataDir (never made) and their days' race, runner and payout
// files. pump runs before each index entry.
NRResult FillNRKenkyu(const std::vector<NRWatchRow>& rows, std::int32_t sel, const std::string& jraDataDir,
                      const std::function<void()>& pump);

// The summary line and the label of a result.
std::string NRSummaryText(const NRResult& r);
std::string NRLabelText(const NRResult& r);

}  // namespace tavrin
