// BM_OneDayPrediction: the one-day prediction of the busiest race day of the
// default world (the day with the most race records), every race of every
// venue built and predicted by PredictAllRaces on a store set up by the
// import. cold: no race has a saved prediction, so each one's indices are
// computed and its file written; warm: every race's saved prediction is
// current and is taken from its file, with the day's store files kept in
// memory from the run before. Counters: seconds per day and per race.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "core/wait_form.h"
#include "home/windows/day_prediction_page.h"
#include "prediction/day_table.h"
#include "prediction/index_day_files.h"
#include "prediction/race_prediction.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_state.h"
#include "store/shared_store_files.h"
#include "sys/fs.h"

namespace tavrin::bench {
namespace {

// Loads the day as the race-day picker does; false when it has no card.
bool LoadDay(const std::string& day) {
  if (!LoadWholeRaceDay(day)) return false;
  ClearDayTable();
  // What the computation kept of the store's files goes too: a cold day
  // reads them from disk.
  ResetSharedStoreFiles();
  ResetIndexDayFiles();
  IchinichiZumi = false;
  CardOpen = true;
  return true;
}

// Every race of the loaded day predicted as a full one-day run does; the
// races it worked on.
std::int64_t PredictDay() {
  WaitScope wait("全レース予想しています");
  IchinichiScope = kIchinichiFullRun;
  for (int v = 1; v <= std::min<int>(KaisaiCount, kDayTableVenues); ++v) IchinichiTarget[v] = true;
  (void)PredictAllRaces(false, DayPageRunView());
  std::int64_t races = 0;
  for (const auto& venue : IchinichiInRun) races += std::count(venue.begin(), venue.end(), true);
  return races;
}

void RemovePredictions() {
  std::error_code ignored;
  std::filesystem::remove_all(sys::ToNativePath(YosouDir), ignored);
  sys::ForceDirectories(YosouDir);
}

void Report(benchmark::State& state, std::int64_t days, std::int64_t races) {
  if (days == 0 || races == 0) return;
  state.counters["s/day"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["s/race"] =
      benchmark::Counter(static_cast<double>(races), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["races/day"] = static_cast<double>(races) / static_cast<double>(days);
  state.SetItemsProcessed(races);
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  const std::string day = store.Ready() ? BusiestDay() : std::string();
  if (day.empty() || !LoadDay(day)) {
    state.SkipWithError("the store or its busiest day could not be set up");
    return;
  }
  RemovePredictions();
  if (warm) PredictDay();
  std::int64_t days = 0, races = 0;
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      RemovePredictions();
      LoadDay(day);
      state.ResumeTiming();
    }
    races += PredictDay();
    ++days;
  }
  Report(state, days, races);
  RemovePredictions();
  ResetRaceDayState();
  ClearDayTable();
  CardOpen = false;
}

void BM_OneDayPredictionCold(benchmark::State& state) { Run(state, false); }
void BM_OneDayPredictionWarm(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_OneDayPredictionCold)->Name("BM_OneDayPrediction/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneDayPredictionWarm)->Name("BM_OneDayPrediction/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
