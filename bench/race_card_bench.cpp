// BM_RaceCard: the race cards of one race day of the default world, built by
// MakeShutsuba (build, prediction) on a store set up by the import. cold: each card is the first
// build after its day was loaded (nothing of the store kept in memory); warm:
// the day's cards were all built once before. Counters: seconds per card and the
// file bytes read per card (through the store's read routines).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "racecard/card_building.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"

namespace tavrin::bench {
namespace {

// The racecourse of the day's first race in the default world's store;
// empty when the store could not be set up.
// REQUIRES: an OnDefaultStore lives.
std::string DayJyo() {
  const std::string races = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  if (races.size() < static_cast<std::size_t>(RA::kLength)) return std::string();
  return std::string(FieldText(races, RA::JyoCD));
}

std::vector<int> DayRaces() {
  std::vector<int> races;
  for (int num = 1; num <= kMaxVenueRaces; ++num) {
    if (RAOffsetTbl[1][num] >= 0) races.push_back(num);
  }
  return races;
}

void Build(int num) {
  CardKeibajou = 1;
  CardRace = num;
  MakeShutsuba(kCardForDisplay);
}

void Report(benchmark::State& state, std::int64_t cards, std::uint64_t bytes) {
  if (cards == 0) return;
  // Seconds per card, shown with its unit prefix (m for milliseconds).
  state.counters["s/card"] = benchmark::Counter(
      static_cast<double>(cards), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes/card"] = static_cast<double>(bytes) / static_cast<double>(cards);
  state.SetItemsProcessed(cards);
}

void BM_RaceCardCold(benchmark::State& state) {
  OnDefaultStore store;
  const std::string jyo = store.Ready() ? DayJyo() : std::string();
  if (jyo.empty()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  LoadCardDay(jyo);
  const std::vector<int> races = DayRaces();
  std::int64_t cards = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    for (int num : races) {
      state.PauseTiming();
      LoadCardDay(jyo);
      const std::uint64_t before = sys::FileBytesRead;
      state.ResumeTiming();
      Build(num);
      bytes += sys::FileBytesRead - before;
      ++cards;
    }
  }
  Report(state, cards, bytes);
}

void BM_RaceCardWarm(benchmark::State& state) {
  OnDefaultStore store;
  const std::string jyo = store.Ready() ? DayJyo() : std::string();
  if (jyo.empty()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  LoadCardDay(jyo);
  const std::vector<int> races = DayRaces();
  for (int num : races) Build(num);
  std::int64_t cards = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    for (int num : races) {
      Build(num);
      ++cards;
    }
  }
  Report(state, cards, sys::FileBytesRead - before);
}

BENCHMARK(BM_RaceCardCold)->Name("BM_RaceCard/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardWarm)->Name("BM_RaceCard/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
