// BM_OpenRaceCard: what a click on a race costs end to end on the default
// world's largest card of its last Sunday: the card built by MakeShutsuba,
// its indices and marks computed from scratch (ComputeIndices, then
// PredictAndSave), and the prediction page painted. cold: the first card
// of its day, nothing of the store kept in the program's memory (the
// standard-time table files stay on disk, as any card before left them);
// warm: the same card opened again. Counters: seconds and file bytes read
// per card (wall-clock time: what the user waits), and the card's runners.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "prediction/index_computation.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/yosou_rows.h"
#include "sys/bytes_read.h"

namespace tavrin::bench {
namespace {

void OpenCard(const CardChoice& card) {
  CardKeibajou = 1;
  CardRace = card.race;
  (void)MakeShutsuba(kCardForDisplay);
  // The indices as 指数計算 computes them, whatever a saved prediction held.
  ShisuZumi = false;
  ShisuZumiPart = false;
  YosouZumi = false;
  (void)ComputeIndices(kYosouModeCard);
  PaintYosouPage();
}

void Report(benchmark::State& state, std::int64_t cards, double seconds, std::uint64_t bytes,
            std::int32_t runners) {
  if (cards == 0) return;
  state.counters["s/card"] = seconds / static_cast<double>(cards);
  state.counters["bytes/card"] = static_cast<double>(bytes) / static_cast<double>(cards);
  state.counters["runners"] = static_cast<double>(runners);
  state.SetItemsProcessed(cards);
}

void BM_OpenRaceCardCold(benchmark::State& state) {
  OnDefaultStore store;
  const CardChoice card = store.Ready() ? FindLargestCard() : CardChoice{};
  if (card.race == 0) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  // Table files of the card's past meetings are on disk, as after any card.
  OpenCard(card);
  std::int64_t cards = 0;
  std::uint64_t bytes = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LoadCardDay(card.jyoCD);
    const std::uint64_t before = sys::FileBytesRead;
    state.ResumeTiming();
    const double start = NowSeconds();
    OpenCard(card);
    seconds += NowSeconds() - start;
    bytes += sys::FileBytesRead - before;
    ++cards;
  }
  Report(state, cards, seconds, bytes, card.runners);
}

void BM_OpenRaceCardWarm(benchmark::State& state) {
  OnDefaultStore store;
  const CardChoice card = store.Ready() ? FindLargestCard() : CardChoice{};
  if (card.race == 0) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  OpenCard(card);
  std::int64_t cards = 0;
  const std::uint64_t before = sys::FileBytesRead;
  const double start = NowSeconds();
  for (auto _ : state) {
    OpenCard(card);
    ++cards;
  }
  Report(state, cards, NowSeconds() - start, sys::FileBytesRead - before, card.runners);
}

BENCHMARK(BM_OpenRaceCardCold)->Name("BM_OpenRaceCard/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRaceCardWarm)->Name("BM_OpenRaceCard/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
