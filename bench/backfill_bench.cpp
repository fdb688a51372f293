// BM_Backfill/year: the person and the bloodline race indexes of a year of
// race days (the year up to the default world's Thursday) built from
// nothing, from the default world's runner and horse files. Counters:
// seconds per year, entries filed per second, entries filed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/folders.h"
#include "store/race_index_backfill.h"
#include "sys/fs.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr int kYearDays = 365;

void BM_BackfillYear(benchmark::State& state) {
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
  const std::string stop = DatePlusDays(TodayStr, 1);
  const std::string first = DateMinusDays(stop, kYearDays);
  std::uint64_t entries = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* index : {"KSSE", "CHSE", "BNSE", "HNSE1", "HNSE2", "BRSE"}) RemoveFolder(folder + "/" + index);
    state.ResumeTiming();
    const double start = NowSeconds();
    for (const IndexFamily family : {IndexFamily::kPerson, IndexFamily::kBloodline}) {
      IndexBackfill backfill(family);
      for (std::string day = first; day < stop; day = DatePlusDays(day, 1)) {
        if (!backfill.IndexDay(day)) state.SkipWithError("a day could not be indexed");
      }
      if (!backfill.Flush()) state.SkipWithError("the indexes could not be written");
      entries += backfill.Filed();
    }
    seconds += NowSeconds() - start;
  }
  const double years = static_cast<double>(state.iterations());
  if (seconds == 0 || years == 0) return;
  state.counters["s/year"] = seconds / years;
  state.counters["entries"] = static_cast<double>(entries) / years;
  state.counters["entries/s"] = static_cast<double>(entries) / seconds;
}

BENCHMARK(BM_BackfillYear)->Name("BM_Backfill/year")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tavrin::bench
