// BM_KakoTrend: the past-ten-years rows of the race day's graded races on the
// default world's store (TAVRIN_BENCH_YEARS years): each earlier year's race
// found, read with its finishers and payouts. cold: the first build of each
// race after the store was set up; warm: builds repeated. Counter: seconds
// per trend.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "racecard/kako_trend.h"
#include "racecard/race_card_state.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::bench {
namespace {

struct NamedRace {
  std::string name, grade, date;
};

// The races of kRaceDay that have a short name, at every racecourse.
std::vector<NamedRace> NamedRaces() {
  std::vector<NamedRace> races;
  const std::string records = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  for (std::size_t at = 0; at + RA::kLength <= records.size(); at += RA::kLength) {
    const std::string_view rec = std::string_view(records).substr(at, RA::kLength);
    const std::string name(FieldText(rec, RA::Ryakusyo3));
    if (name == "　　　" || name.empty()) continue;
    const std::string grade(FieldText(rec, RA::GradeCD));
    races.push_back({name, grade == " " ? "" : "[ＧⅠ]", kRaceDay});
  }
  return races;
}

// The trend of one race: its rows, as the page builds them.
int BuildTrend(const NamedRace& race) {
  RaceRyaku3 = race.name;
  RaceGrade = race.grade;
  KakoPayoutSums sums;
  StoreFaults faults;
  int year = ValInt(race.date.substr(0, 4)), month = ValInt(race.date.substr(4, 2));
  int rows = 0;
  for (int row = 0; row <= 9; ++row) {
    const std::string ra = FindKakoYear(--year, month, faults);
    if (ra.empty()) break;
    KakoRow found = ReadKakoRace(ra, year);
    ReadKakoFinishers(found, faults);
    ReadKakoPayouts(found, sums, faults);
    month = ValInt(RaceKey(found.raceKey).Month());
    benchmark::DoNotOptimize(found);
    ++rows;
  }
  return rows;
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  const std::vector<NamedRace> races = store.Ready() ? NamedRaces() : std::vector<NamedRace>();
  if (races.empty()) {
    state.SkipWithError("no named race on the store's race day");
    return;
  }
  if (warm)
    for (const NamedRace& race : races) BuildTrend(race);
  std::int64_t trends = 0, rows = 0;
  for (auto _ : state) {
    for (const NamedRace& race : races) {
      rows += BuildTrend(race);
      ++trends;
    }
  }
  state.counters["s/trend"] = benchmark::Counter(static_cast<double>(trends),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows/trend"] = static_cast<double>(rows) / static_cast<double>(trends);
  RaceRyaku3.clear();
  RaceGrade.clear();
}

void BM_KakoTrendCold(benchmark::State& state) { Run(state, false); }
void BM_KakoTrendWarm(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_KakoTrendCold)->Name("BM_KakoTrend/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KakoTrendWarm)->Name("BM_KakoTrend/warm")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
