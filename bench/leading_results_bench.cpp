// BM_Leading and BM_Results: the jockey and trainer tabs' leading tables
// and the results tab's day on the default world's store
// (TAVRIN_BENCH_YEARS years).
// year: the jockey and the trainer leading tables of last year, each from
// its year file topped up from this year's; day: the race list of the last
// race day before today and the summaries of all its races (finishers,
// payouts, the winner's speed figure).
// cold: the first run, with nothing of the store kept in memory; warm: runs
// repeated. Counters: seconds per year (both tables), per day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/race_key.h"
#include "prediction/seiseki_summary.h"
#include "store/leading_table.h"
#include "store/race_day_search.h"

namespace tavrin::bench {
namespace {

void Year(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::int32_t year = TodayYear - 1;
  const auto run = [&] {
    return ComputeLeading(LeadingKind::kKishu, false, year, TodayStr).entries.size() +
           ComputeLeading(LeadingKind::kChou, false, year, TodayStr).entries.size();
  };
  ForgetStoreContents();
  if (warm) run();
  std::size_t persons = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    persons = run();
  }
  if (persons == 0) state.SkipWithError("no jockey or trainer files for the year");
  state.counters["s/year"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["persons"] = static_cast<double>(persons);
}

void Day(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  StoreFaults searched;
  const std::string date = FindPrevRaceDay(TodayStr, "", "", searched);
  const auto run = [&] {
    const SeisekiDay day = ReadSeisekiDay(date);
    std::size_t races = 0;
    for (std::size_t k = 0; k < 3; ++k)
      for (int r = 1; r <= 12; ++r) {
        if (day.cells[k][static_cast<std::size_t>(r)] == " ") continue;
        const std::string key = RaceKey::OfDay(day.keyBase[k], r).Text();
        benchmark::DoNotOptimize(
            SummarizeSeisekiRace(key, day.venueName[k] + day.cells[k][static_cast<std::size_t>(r)]).speed);
        ++races;
      }
    return races;
  };
  ForgetStoreContents();
  if (warm) run();
  std::size_t races = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    races = run();
  }
  if (races == 0) state.SkipWithError("no race day with races before today");
  state.counters["s/day"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["races"] = static_cast<double>(races);
}

void BM_LeadingYearCold(benchmark::State& state) { Year(state, false); }
void BM_LeadingYearWarm(benchmark::State& state) { Year(state, true); }
void BM_ResultsDayCold(benchmark::State& state) { Day(state, false); }
void BM_ResultsDayWarm(benchmark::State& state) { Day(state, true); }

}  // namespace

BENCHMARK(BM_LeadingYearCold)->Name("BM_Leading/year/cold")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeadingYearWarm)->Name("BM_Leading/year/warm")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultsDayCold)->Name("BM_Results/day/cold")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResultsDayWarm)->Name("BM_Results/day/warm")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace tavrin::bench
