// BM_Newspaper/day: the newspaper page of every race of the busiest race day
// of the default world (the day with the most race records) drawn and saved
// as a BMP file, as the newspaper window's save does. Each card is built
// (and its saved prediction read) outside the timing; the timing covers the
// page: its history counts over the store, the drawing and the file. warm:
// the day's store files are kept in memory from the run before, as they
// are while the user stays on one day, and so are the layouts of the
// page's texts (the canvas keeps those of the texts drawn last; a day's
// pages draw some 42,000 texts, 3,600 of them different). Counters:
// seconds per day and per race.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "exchange/shinbun_card.h"
#include "exchange/shinbun_page.h"
#include "racecard/card_building.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "sys/fs.h"
#include "ui/graphics.h"

namespace tavrin::bench {
namespace {

// Every race of the loaded day: its card built untimed, its page drawn and
// saved timed (state null: nothing is timed). The races drawn.
std::int64_t DrawDay(benchmark::State* state, const std::string& folder) {
  std::int64_t races = 0;
  ui::TBitmap page, image;
  for (std::int32_t v = 1; v <= KaisaiCount; ++v) {
    for (std::int32_t r = 1; r <= KaisaiRaceCount[v]; ++r) {
      if (state) state->PauseTiming();
      CardKeibajou = v;
      CardRace = r;
      (void)MakeShutsuba(kCardForDisplay);
      CardOpen = true;
      if (state) state->ResumeTiming();
      if (RunnerCount == 0) continue;
      (void)DrawShinbunPage(page, OpenShinbunCard(), "標準予想");
      MakeShinbunSaveImage(page, RunnerCount, image);
      image.SaveToFile(folder + "/" + std::to_string(v) + "-" + std::to_string(r) + ".bmp");
      ++races;
    }
  }
  return races;
}

void BM_NewspaperDay(benchmark::State& state) {
  OnDefaultStore store;
  const std::string day = store.Ready() ? BusiestDay() : std::string();
  if (day.empty() || !LoadWholeRaceDay(day)) {
    state.SkipWithError("the store or its busiest day could not be set up");
    return;
  }
  const std::string folder = (std::filesystem::temp_directory_path() / "tavrin_newspaper_bench").string();
  sys::ForceDirectories(folder);
  DrawDay(nullptr, folder);  // warms the day's store files
  std::int64_t days = 0, races = 0;
  for (auto _ : state) {
    races += DrawDay(&state, folder);
    ++days;
  }
  if (days > 0 && races > 0) {
    state.counters["s/day"] =
        benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["s/race"] =
        benchmark::Counter(static_cast<double>(races), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["races/day"] = static_cast<double>(races) / static_cast<double>(days);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  ResetRaceDayState();
  CardOpen = false;
}

BENCHMARK(BM_NewspaperDay)->Name("BM_Newspaper/day")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
