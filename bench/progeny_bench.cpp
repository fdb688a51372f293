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

#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/folders.h"
#include "explorers/results_stats.h"
#include "explorers/shuboba_rows.h"
#include "explorers/shuboba_stats.h"
#include "store/race_index_backfill.h"
#include "sys/fs.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr int kLongest = 3;  // "最近３年"

// The sire with the largest race index.
std::string LeadingSire() {
  std::string code;
  std::uint64_t most = 0;
  const std::string folder = JraDataDir + "/HNSE1";
  for (const std::string& file : sys::ListFiles(folder, "HNSE1*.dat")) {
    const std::uint64_t size = sys::FileSize(folder + "/" + file).value_or(0);
    if (size > most && file.size() == 19) {
      most = size;
      code = file.substr(5, 10);
    }
  }
  return code;
}

void BM_ProgenyLongest(benchmark::State& state) {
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
  if (BackfillDays(IndexFamily::kBloodline, period.ScanStart, DatePlusDays(TodayStr, 8)) != BackfillEnd::kDone) {
    state.SkipWithError("the bloodline indexes could not be built");
    return;
  }
  ShubobaKind = "1";
  ShubobaCode = LeadingSire();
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
