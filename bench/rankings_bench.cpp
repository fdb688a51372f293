// BM_Rankings: the horse rankings on the default world's store
// (TAVRIN_BENCH_YEARS years).
// year: one birth year's ranking computed from its horse files and written
// (the birth year with the largest horse files); all_ages: the combined
// "全馬齢" ranking assembled from the stored years' rankings (cold computes
// the years without one first); update_week: the rankings of the single
// ages folded forward over the last week of race days.
// cold: the first run, with nothing of the store kept in memory and the
// rankings not yet stored; warm: runs repeated. Counters: seconds per year,
// per ranking, per week.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "home/rank_update.h"
#include "home/uma_rank_assembly.h"
#include "home/uma_rank_table.h"
#include "home/uma_ranking.h"
#include "store/rank_uma_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin::bench {
namespace {

// The birth year whose horse files hold the most bytes.
std::string LargestBirthYear() {
  std::string best;
  std::uint64_t bestBytes = 0;
  for (const std::string& year : sys::ListDirs(JraDataDir, "*")) {
    std::uint64_t bytes = 0;
    for (const std::string& file : sys::ListFiles(JraDataDir + "/" + year + "/UM", "UM*.dat"))
      bytes += sys::FileSize(JraDataDir + "/" + year + "/UM/" + file).value_or(0);
    if (bytes > bestBytes) {
      bestBytes = bytes;
      best = year;
    }
  }
  return best;
}

// The age box's items as the horse tab fills them.
std::vector<std::string> AgeItems() {
  std::vector<std::string> items = {" 2～6歳 ", " 2～9歳 ", " 全馬齢 ", " ２歳馬 ", " ３歳馬 "};
  for (std::int32_t age = 4; sys::DirectoryExists(JraDataDir + "/" + std::to_string(TodayYear - age) + "/UM"); ++age)
    items.push_back(" " + RankAgeText(age) + "歳馬 ");
  return items;
}

void RemoveRankings() {
  for (const std::string& year : sys::ListDirs(JraDataDir, "*")) sys::DeleteFile(RankUmaFilePath(JraDataDir, year));
}

void Year(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  const std::string year = store.Ready() ? LargestBirthYear() : "";
  if (year.empty()) {
    state.SkipWithError("no horse files in the store");
    return;
  }
  ForgetStoreContents();
  if (warm) ComputeUmaRanking(year);
  std::size_t horses = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    const std::optional<UmaRanking> table = ComputeUmaRanking(year);
    horses = table ? table->entries.size() : 0;
  }
  state.counters["s/year"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["horses"] = static_cast<double>(horses);
}

void AllAges(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::vector<std::string> items = AgeItems();
  ForgetStoreContents();
  if (!warm) RemoveRankings();
  if (warm) OpenCombinedRanking({99, 100}, items, false);
  std::size_t horses = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    horses = OpenCombinedRanking({99, 100}, items, false).entries.size();
  }
  state.counters["s/ranking"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["horses"] = static_cast<double>(horses);
  state.counters["ages"] = static_cast<double>(items.size() - 3);
}

void UpdateWeek(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::vector<std::string> items = AgeItems();
  // Every single age ranked, so that the update has rows to patch.
  OpenCombinedRanking({99, 100}, items, false);
  const std::string from = DateMinusDays(TodayStr, 7);
  const auto run = [&] {
    sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", from, from});
    ui::testing::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");
    return UpdateRankings(items);
  };
  ForgetStoreContents();
  if (warm) (void)run();
  std::int32_t days = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    const RankUpdateResult result = run();
    if (!result.ran) state.SkipWithError("the update did not run");
    days = result.days;
  }
  state.counters["s/week"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["days"] = days;
}

void BM_RankingsYearCold(benchmark::State& state) { Year(state, false); }
void BM_RankingsYearWarm(benchmark::State& state) { Year(state, true); }
void BM_RankingsAllAgesCold(benchmark::State& state) { AllAges(state, false); }
void BM_RankingsAllAgesWarm(benchmark::State& state) { AllAges(state, true); }
void BM_RankingsUpdateWeekCold(benchmark::State& state) { UpdateWeek(state, false); }
void BM_RankingsUpdateWeekWarm(benchmark::State& state) { UpdateWeek(state, true); }

}  // namespace

BENCHMARK(BM_RankingsYearCold)->Name("BM_Rankings/year/cold")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankingsYearWarm)->Name("BM_Rankings/year/warm")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankingsAllAgesCold)->Name("BM_Rankings/all_ages/cold")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankingsAllAgesWarm)->Name("BM_Rankings/all_ages/warm")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankingsUpdateWeekCold)->Name("BM_Rankings/update_week/cold")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankingsUpdateWeekWarm)->Name("BM_Rankings/update_week/warm")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace tavrin::bench
