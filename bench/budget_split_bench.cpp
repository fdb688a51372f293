// BM_BudgetSplit: the largest plan there is, a trifecta box of 18 runners
// (4896 combinations at odds from 2.0 to 999.9), made and given the largest
// budget, 99,999 units of 100 yen, one unit at a time, with its text.
// Counters: seconds per split and per unit handed out.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "betting/bunpai_split.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"

namespace tavrin::bench {
namespace {

constexpr std::int32_t kBudget = 99999;

void BM_BudgetSplit(benchmark::State& state) {
  ResetOddsState();
  RunnerCount = 18;
  for (int k = 1; k <= kSanrentanCount; ++k) SanrentanArr[k] = std::to_string(20 + (k * 7919) % 9980);
  BunpaiPick pick;
  pick.kind = kSanrentan;
  pick.box = true;
  pick.runners = 18;
  for (int h = 1; h <= 18; ++h) pick.rows[0].push_back(h);
  std::int64_t splits = 0;
  for (auto _ : state) {
    const BunpaiPlan plan = ExpandBunpai(pick, false, 1, {});
    const BunpaiAllocation alloc = AllocateBunpai(BunpaiUnitPayouts(plan), kBudget);
    if (alloc.refused || plan.combos.size() != static_cast<std::size_t>(kBunpaiMaxCombos)) {
      state.SkipWithError("the plan was not split");
      break;
    }
    benchmark::DoNotOptimize(BunpaiMemoLines(plan, alloc, kBudget));
    ++splits;
  }
  state.counters["s/split"] =
      benchmark::Counter(static_cast<double>(splits), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["s/unit"] = benchmark::Counter(static_cast<double>(splits) * kBudget,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ResetOddsState();
  RunnerCount = 0;
}

}  // namespace

BENCHMARK(BM_BudgetSplit)->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
