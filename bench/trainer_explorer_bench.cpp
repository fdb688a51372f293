// BM_TrainerExplorer/collect: the trainer explorer's collection of the
// trainer with the most runs of the default world's store (TAVRIN_BENCH_YEARS
// years) over the longest period the explorer offers ("最近３年"), at most
// 3000 rows: every run with its race, runner, payout and horse index
// records, the jockey tally and the statistics panel. The person indexes are
// built first, in a folder of their own. "warm" keeps the store's day files
// in memory between collections; "cold" drops them before each one.
// Counters: seconds per collection, rows collected.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/index_harness.h"
#include "explorers/chou2_stats.h"
#include "explorers/results_list.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/shared_store_files.h"

namespace tavrin::bench {
namespace {

void TrainerCollect(benchmark::State& state, bool cold) {
  OnIndexedStore world(IndexFamily::kPerson);
  if (!world.Error().empty()) {
    state.SkipWithError(world.Error().c_str());
    return;
  }
  const KishuPeriod& period = world.Period;
  const std::string code = LargestIndexCode("CHSE", "CHSE", 5);
  if (code.empty()) {
    state.SkipWithError("no trainer index");
    return;
  }
  ResultsList list;
  ResultsSpan span;
  CollectResults(list, kTrainerRuns, code, period, nullptr, span);
  std::int64_t collections = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      ClearDayFileCache();
      ResetSharedStoreFiles();
      state.ResumeTiming();
    }
    ClearResultsList(list);
    CollectResults(list, kTrainerRuns, code, period, nullptr, span);
    const Chou2StatsTexts stats = ComputeChou2Stats(list.runs, list.count, ResultsFilter{}, kChou2Rotation);
    benchmark::DoNotOptimize(stats.zen);
    ++collections;
  }
  state.counters["s/collection"] = benchmark::Counter(static_cast<double>(collections),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = list.count;
  ClearDayFileCache();
  ResetSharedStoreFiles();
}

void BM_TrainerExplorerWarm(benchmark::State& state) { TrainerCollect(state, false); }
void BM_TrainerExplorerCold(benchmark::State& state) { TrainerCollect(state, true); }

}  // namespace

BENCHMARK(BM_TrainerExplorerWarm)->Name("BM_TrainerExplorer/collect")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrainerExplorerCold)->Name("BM_TrainerExplorer/collect_cold")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
