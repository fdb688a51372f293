// BM_Progeny/longest: the progeny explorer's collection of the sire with the
// most indexed runs of the default world's store (TAVRIN_BENCH_YEARS years)
// over the longest period the explorer offers ("最近３年"): every run with
// its race, runner and payout records (and the horse records of races
// without numbers) and the statistics panel. The bloodline indexes are
// built first, in a folder of their own; the store's files stay in memory
// between collections (warm).
// Counters: seconds per collection, rows collected.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/index_harness.h"
#include "explorers/results_list.h"
#include "explorers/results_stats.h"
#include "explorers/shuboba_stats.h"

namespace tavrin::bench {
namespace {

void BM_ProgenyLongest(benchmark::State& state) {
  OnIndexedStore world(IndexFamily::kBloodline);
  if (!world.Error().empty()) {
    state.SkipWithError(world.Error().c_str());
    return;
  }
  const KishuPeriod& period = world.Period;
  const std::string code = LargestIndexCode("HNSE1", "HNSE1", 10);
  if (code.empty()) {
    state.SkipWithError("no sire index");
    return;
  }
  ResultsList list;
  ResultsSpan span;
  CollectResults(list, kSireRuns, code, period, nullptr, span);
  std::int64_t collections = 0;
  for (auto _ : state) {
    ClearResultsList(list);
    CollectResults(list, kSireRuns, code, period, nullptr, span);
    const ShubobaStatsTexts stats =
        ComputeShubobaStats(list.runs, list.count, MakeResultsFilter("", 0, 1, 0, 0), 1);
    benchmark::DoNotOptimize(stats.zen);
    ++collections;
  }
  state.counters["s/collect"] = benchmark::Counter(static_cast<double>(collections),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = list.count;
}

}  // namespace

BENCHMARK(BM_ProgenyLongest)->Name("BM_Progeny/longest")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
