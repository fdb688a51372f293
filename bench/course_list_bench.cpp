// BM_CourseList: the course page's list of the races run over the course of
// the largest card of the default world's race day, over the longest period
// the period box offers without a year list ("最近３年"). cold: nothing of
// the store kept in memory before each build; warm: the same list built
// before. Counters: seconds per list and races listed.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/wait_form.h"
#include "racecard/card_building.h"
#include "racecard/course_races.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"

namespace tavrin::bench {
namespace {

constexpr int kLongestPeriod = 3;

bool OpenLargestCard() {
  const CardChoice card = FindLargestCard();
  if (card.race == 0) return false;
  CardKeibajou = 1;
  CardRace = card.race;
  (void)MakeShutsuba(kCardForDisplay);
  return true;
}

void Report(benchmark::State& state, std::int64_t lists) {
  if (lists == 0) return;
  state.counters["s/list"] = benchmark::Counter(static_cast<double>(lists),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["races"] = static_cast<double>(CourseRaces.size());
}

void BM_CourseListCold(benchmark::State& state) {
  OnDefaultStore store;
  if (!store.Ready() || !OpenLargestCard()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  WaitScope wait("");
  std::int64_t lists = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetStoreContents();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CollectCourseRaces(kLongestPeriod).oldest);
    ++lists;
  }
  Report(state, lists);
}

void BM_CourseListWarm(benchmark::State& state) {
  OnDefaultStore store;
  if (!store.Ready() || !OpenLargestCard()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  WaitScope wait("");
  benchmark::DoNotOptimize(CollectCourseRaces(kLongestPeriod).oldest);
  std::int64_t lists = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CollectCourseRaces(kLongestPeriod).oldest);
    ++lists;
  }
  Report(state, lists);
}

BENCHMARK(BM_CourseListCold)->Name("BM_CourseList/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CourseListWarm)->Name("BM_CourseList/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
