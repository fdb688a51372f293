// BM_HorseCareer: the horse window's career loader on the horse with the
// longest race list of the default world's store (TAVRIN_BENCH_YEARS
// years), in the latest mode: header, corrected counts, every past race
// with its runner and payout records, achievement text and aptitude table.
// cold: the store's files read afresh for every load; warm: loads repeated.
// Counter: seconds per career.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "views/uma_career.h"

namespace tavrin::bench {
namespace {

// The id and name of the horse with the most entries in its race list.
bool LongestCareer(std::string& id, std::string& name, std::size_t& races) {
  races = 0;
  for (const std::string& year : sys::ListDirs(JraDataDir, "*")) {
    const std::string folder = JraDataDir + "/" + year + "/UMSE";
    for (const std::string& file : sys::ListFiles(folder, "UMSE*.dat")) {
      const std::size_t size = sys::FileSize(folder + "/" + file).value_or(0);
      if (size / kRaceIndexEntrySize > races && file.size() == 18) {
        races = size / kRaceIndexEntrySize;
        id = file.substr(4, 10);
      }
    }
  }
  if (races == 0) return false;
  const std::string index = sys::ReadWholeFile(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id)).value_or("");
  StoreFaults faults;
  const std::string se = CachedSERecord(index.substr(0, kRaceIndexKeySize), id, faults);
  name = FieldTrim(se, SE::Bamei);
  return !name.empty();
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  std::string id, name;
  std::size_t races = 0;
  if (!store.Ready() || !LongestCareer(id, name, races)) {
    state.SkipWithError("no horse with a race list in the store");
    return;
  }
  ResetUmaPanes();
  UmaMode = 1;
  UmaShibaDa = "芝";
  UmaPanes[1].UmaPaneName = name;
  UmaPanes[1].UmaPaneKettou = id;
  ForgetStoreContents();
  if (warm) (void)LoadUmaPane(1);
  std::int64_t careers = 0;
  for (auto _ : state) {
    if (!warm) ForgetStoreContents();
    (void)LoadUmaPane(1);
    benchmark::DoNotOptimize(UmaPanes[1].UmaPaneSenrekiCount);
    ++careers;
  }
  state.counters["s/career"] = benchmark::Counter(static_cast<double>(careers),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["rows"] = UmaPanes[1].UmaPaneSenrekiCount;
  state.counters["list"] = static_cast<double>(races);
  ResetUmaPanes();
}

void BM_HorseCareerCold(benchmark::State& state) { Run(state, false); }
void BM_HorseCareerWarm(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_HorseCareerCold)->Name("BM_HorseCareer/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HorseCareerWarm)->Name("BM_HorseCareer/warm")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
