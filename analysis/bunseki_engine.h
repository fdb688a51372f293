// The analysis query engine: in the stored races of a date window, which
// races meet a panel's race conditions, which of their runners meet its
// horse conditions, and how those runners finished. It walks the race days
// from the newest back, each day's races from its last race record to its
// first and each race's runners in file order, and returns the matched races
// with their runner flags and the totals the report is written from. It
// touches no control: the window that calls it shows what it returns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis/bunseki_jouken.h"
#include "analysis/bunseki_query.h"
#include "analysis/bunseki_store.h"
#include "store/store_faults.h"

namespace tavrin {

// Matched races a panel holds at most.
inline constexpr std::int32_t kBMaxMatchedRaces = 50000;
// Runner flags a matched race carries (horse numbers 1..28).
inline constexpr int kBUmaFlags = 28;

// The counts of one run.
struct BunsekiTotals {
  // Races by the best finish of their matched runners: 1st .. 5th, other.
  std::array<std::int32_t, 6> races{};
  // Matched runners by finish: 1st .. 5th, other (no finish or below 5th).
  std::array<std::int32_t, 6> runners{};
  std::int32_t matched = 0;       // matched runners
  std::int32_t matchedRaces = 0;  // races with a matched runner
  std::int32_t starters = 0;      // starters of those races
  std::int64_t winSum = 0, placeSum = 0;  // payouts (yen per 100 yen) of the matched runners
  // Per horse number 1..18: matched runners, and those within the
  // sub-analysis's finish limit.
  std::array<std::int32_t, 19> byUmaban{}, byUmabanWithin{};
  // Runners within the limit per running style 逃 先 好 差 追: in all
  // races, in races of pace "Ｓ", of pace "Ｈ".
  std::array<std::int32_t, 5> byStyle{}, byStyleS{}, byStyleH{};
  // Race days with a passing race: their count, the newest and the oldest.
  std::int32_t days = 0;
  std::string newestDay, oldestDay;
};

// One matched race: its key, which runners met the horse conditions (flag
// i - 1 for horse number i), and its line in the panel's race list.
struct BunsekiMatch {
  std::string key;
  std::array<std::uint8_t, kBUmaFlags> flags{};
  std::string line;
};

enum class BunsekiOutcome {
  kDone,
  kCancelled,  // the busy window was closed: what was found so far
  kLimit,      // more than the limit of races matched: the first ones
  kFailed,     // a horse file could not be read, or a race record holds a broken number
};

// How far a scan has come, after each race day.
struct BunsekiProgress {
  std::string day;  // the race day just scanned, yyyymmdd
  std::int32_t days = 0;
  std::int32_t races = 0;
};

// What the engine asks of the window that runs it.
struct BunsekiHooks {
  // Keeps the windows alive once per race record (unset: WaitPump). The
  // user's stop request is WaitCancel, which closing the busy window sets.
  std::function<void()> pump;
  // Shows how far the scan has come.
  std::function<void(const BunsekiProgress&)> progress;
  // Predicts every race of the past race day date (yyyymmdd) under the
  // run's setting, writing each race's prediction file.
  std::function<void(const std::string& date)> predictDay;
};

struct BunsekiResult {
  BunsekiOutcome outcome = BunsekiOutcome::kDone;
  BunsekiQuery query;
  BunsekiTotals totals;
  std::vector<BunsekiMatch> races;  // in the order found
  bool predictedDays = false;       // predictDay was called
  std::int64_t rows = 0;            // runner records tested
  // kFailed: the file, and the errno of the failed read (0: a record with
  // a number field that is not a number).
  BStoreFailure failure;
  // The damaged store files the run met, for the window to tell: the
  // race days scanned whose files are damaged where they may hold a race
  // asked for (a race they touch is not counted), the days of the window
  // that the race-day search passed over for a race file that is damaged
  // (emptied beside its runners: none of their races is counted), and the
  // horses' race indexes and previous races that could not be taken (such
  // a runner is left out). The totals are those of the whole races.
  StoreFaults faults;
};

// Runs the analysis of j over the store on the day today (yyyymmdd), the
// program's marks taken from predictions made with setting. At most limit
// races are matched; the next one ends the run with kLimit.
// REQUIRES: the busy window exists (the search for race days pumps it).
[[nodiscard]] BunsekiResult RunBunseki(const BunsekiJouken& j, const std::string& today, std::int32_t setting,
                                       const BunsekiHooks& hooks, std::int32_t limit = kBMaxMatchedRaces);

}  // namespace tavrin
