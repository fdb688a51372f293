// BM_WatchedHorses: the watched-horse research of the default world (on a
// larger store with TAVRIN_BENCH_YEARS): 300 horses watched from their
// first run in the store's earliest race days, every later run of each
// looked up in its day's runner file and, when placed, its payouts.
// Counters: seconds per research, per watched horse, and the runs counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/import_harness.h"
#include "core/folders.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "views/nr_kenkyu_calc.h"

namespace tavrin::bench {
namespace {

constexpr std::size_t kWatched = 300;

// The first kWatched horses met in the store's runner files in date order,
// each watched from that run.
std::vector<NRWatchRow> WatchList() {
  std::vector<NRWatchRow> rows;
  std::set<std::string> seen;
  for (const std::string& year : sys::ListDirs(JraDataDir)) {
    const std::string folder = JraDataDir + "/" + year + "/SE";
    for (const std::string& name : sys::ListFiles(folder, "SE????????.dat")) {
      if (!sys::IsAllDigits(name.substr(2, 8))) continue;
      const std::string bytes = sys::ReadWholeFile(folder + "/" + name).value_or("");
      for (std::size_t at = 0; at + SE::kLength <= bytes.size() && rows.size() < kWatched; at += SE::kLength) {
        const std::string_view rec = std::string_view(bytes).substr(at, SE::kLength);
        const std::string id(FieldText(rec, SE::KettoNum));
        if (DataKind(rec) == '0' || !seen.insert(id).second) continue;
        rows.push_back({"(" + id + ")", name.substr(2, 8), "Ｓ", id, "00000000"});
      }
      if (rows.size() >= kWatched) break;
    }
    if (rows.size() >= kWatched) break;
  }
  // The list holds the newest registration first.
  return {rows.rbegin(), rows.rend()};
}

void BM_WatchedHorses(benchmark::State& state) {
  OnDefaultStore store;
  const std::vector<NRWatchRow> rows = store.Ready() ? WatchList() : std::vector<NRWatchRow>{};
  if (rows.size() < kWatched) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  std::int64_t researches = 0, runs = 0;
  for (auto _ : state) {
    const NRResult result = FillNRKenkyu(rows, kNRAllRanks, JraDataDir, nullptr);
    runs = result.first + result.second + result.third + result.outside;
    ++researches;
  }
  const double n = static_cast<double>(researches);
  state.counters["s/research"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["s/horse"] =
      benchmark::Counter(n * static_cast<double>(rows.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["runs"] = static_cast<double>(runs);
}

BENCHMARK(BM_WatchedHorses)->Name("BM_WatchedHorses/research")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
