// BM_Win5/all: the largest WIN5 plan, every runner of five legs of 18
// (1,889,568 combinations, odds from 1.0 to 999.9 with many ties), listed
// as the 50 highest and the 50 lowest estimates and as its last page in
// enumeration order, the listed lines formatted.
// Counter: seconds per plan (the three listings).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "betting/win5_kaime.h"

namespace tavrin::bench {
namespace {

void BM_Win5(benchmark::State& state) {
  Win5HorseTable<std::int64_t> odds{};
  Win5Picks picks;
  for (int n = 1; n <= kWin5Legs; ++n)
    for (int h = 1; h <= kWin5Horses; ++h) {
      odds[n][h] = 10 + (n * 7919 + h * 104729) % 9990;
      picks[n - 1].push_back(h);
    }
  std::int64_t plans = 0;
  for (auto _ : state) {
    const Win5Listing high = ListWin5Kaime(picks, odds, kWin5Koujun, 1);
    const Win5Listing low = ListWin5Kaime(picks, odds, kWin5Teijun, 1);
    const Win5Listing last = ListWin5Kaime(picks, odds, kWin5Tsuujou, 1889568 - 49);
    if (high.count != 1889568 || high.lines.size() != 50 || low.lines.size() != 50 || last.lines.size() != 50) {
      state.SkipWithError("the plan was not listed");
      break;
    }
    for (const Win5Listing* l : {&high, &low, &last})
      for (const Win5Kaime& k : l->lines) {
        const std::array<std::int64_t, kWin5Legs> o{odds[1][k.horses[0]], odds[2][k.horses[1]], odds[3][k.horses[2]],
                                                    odds[4][k.horses[3]], odds[5][k.horses[4]]};
        benchmark::DoNotOptimize(FormatWin5Line(k.horses, o));
      }
    ++plans;
  }
  state.counters["s/plan"] =
      benchmark::Counter(static_cast<double>(plans), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Win5)->Name("BM_Win5/all")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
