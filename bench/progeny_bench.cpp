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
#include "explorers/results_stats.h"
#include "explorers/windows/shuboba_rows.h"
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
  ShubobaKind.assign(1, '1');
  ShubobaCode = LargestIndexCode("HNSE1", "HNSE1", 10);
  if (ShubobaCode.empty()) {
    state.SkipWithError("no sire index");
    return;
  }
  std::string newest, oldest;
  CollectShubobaRows(period, nullptr, newest, oldest);
  std::int64_t collections = 0;
  for (auto _ : state) {
    ClearShubobaRows();
    CollectShubobaRows(period, nullptr, newest, oldest);
    const ShubobaStatsTexts stats =
        ComputeShubobaStats(ShubobaRows, ShubobaRowCount, MakeResultsFilter("", 0, 1, 0, 0), 1);
    benchmark::DoNotOptimize(stats.zen);
    ++collections;
  }
  state.counters["s/collect"] = benchmark::Counter(static_cast<double>(collections),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = ShubobaRowCount;
  ClearShubobaRows();
}

}  // namespace

BENCHMARK(BM_ProgenyLongest)->Name("BM_Progeny/longest")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
