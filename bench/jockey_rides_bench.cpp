// BM_JockeyRides/longest: the jockey explorer's collection of the jockey
// with the most rides of the default world's store (TAVRIN_BENCH_YEARS
// years) over the longest period the explorer offers ("最近３年"): every
// ride with its race, runner and payout records, the trainer tally and the
// statistics panel. The person indexes are built first, in a folder of
// their own; the store's files stay in memory between collections (warm).
// Counters: seconds per collection, rides collected.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/folders.h"
#include "explorers/kishu2_rides.h"
#include "explorers/results_stats.h"
#include "store/race_index_backfill.h"
#include "store/race_index_entries.h"
#include "sys/fs.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr int kLongest = 3;  // "最近３年"

// The jockey with the largest race index.
std::string LeadingJockey() {
  std::string code;
  std::uint64_t most = 0;
  const std::string folder = JraDataDir + "/KSSE";
  for (const std::string& file : sys::ListFiles(folder, "KSSE*.dat")) {
    const std::uint64_t size = sys::FileSize(folder + "/" + file).value_or(0);
    if (size > most && file.size() == 13) {
      most = size;
      code = file.substr(4, 5);
    }
  }
  return code;
}

void BM_JockeyRidesLongest(benchmark::State& state) {
  OnDefaultStore world;
  if (!world.Ready()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::string store = JraDataDir;
  sys::test::TempDir scratch;
  const std::string folder = scratch.Path("JraData");
  if (!sys::ForceDirectories(folder) || !LinkStoreYears(store, folder)) {
    state.SkipWithError("the store could not be linked");
    return;
  }
  OnStoreFolder onScratch(folder);
  const KishuPeriod period = KishuPeriodOf(kLongest, "", TodayStr);
  if (BackfillDays(IndexFamily::kPerson, period.ScanStart, DatePlusDays(TodayStr, 8)) != BackfillEnd::kDone) {
    state.SkipWithError("the person indexes could not be built");
    return;
  }
  const std::string code = LeadingJockey();
  if (code.empty()) {
    state.SkipWithError("no jockey index");
    return;
  }
  std::string newest, oldest;
  CollectKishu2Rides(code, period, nullptr, newest, oldest);
  std::int64_t collections = 0;
  for (auto _ : state) {
    ClearKishu2Rides();
    CollectKishu2Rides(code, period, nullptr, newest, oldest);
    const ResultsStatsTexts stats =
        ComputeResultsStats(Kishu2Rides, Kishu2RideCount, MakeResultsFilter("", 0, 1, 0, 0), 1);
    benchmark::DoNotOptimize(stats.zen);
    ++collections;
  }
  state.counters["s/collection"] = benchmark::Counter(static_cast<double>(collections),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rides"] = Kishu2RideCount;
  ClearKishu2Rides();
}

}  // namespace

BENCHMARK(BM_JockeyRidesLongest)->Name("BM_JockeyRides/longest")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
