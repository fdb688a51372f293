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

#include "bench/index_harness.h"
#include "explorers/results_list.h"
#include "explorers/results_stats.h"
#include "store/race_index_entries.h"

namespace tavrin::bench {
namespace {

void BM_JockeyRidesLongest(benchmark::State& state) {
  OnIndexedStore world(IndexFamily::kPerson);
  if (!world.Error().empty()) {
    state.SkipWithError(world.Error().c_str());
    return;
  }
  const KishuPeriod& period = world.Period;
  const std::string code = LargestIndexCode("KSSE", "KSSE", 5);
  if (code.empty()) {
    state.SkipWithError("no jockey index");
    return;
  }
  ResultsList list;
  ResultsSpan span;
  CollectResults(list, kJockeyRuns, code, period, nullptr, span);
  std::int64_t collections = 0;
  for (auto _ : state) {
    ClearResultsList(list);
    CollectResults(list, kJockeyRuns, code, period, nullptr, span);
    const ResultsStatsTexts stats = ComputeResultsStats(list.runs, list.count, MakeResultsFilter("", 0, 1, 0, 0), 1);
    benchmark::DoNotOptimize(stats.zen);
    ++collections;
  }
  state.counters["s/collection"] = benchmark::Counter(static_cast<double>(collections),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rides"] = list.count;
}

}  // namespace

BENCHMARK(BM_JockeyRidesLongest)->Name("BM_JockeyRides/longest")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
