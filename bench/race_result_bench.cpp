// BM_RaceResult: the race-result window loading and rendering the largest
// final result of the default world's last Sunday (LoadSeiseki: race,
// payout and runner records, the grid and the panes). cold: nothing of the
// store kept in the program's memory before each load; warm: the same race
// loaded again. Counters: seconds per result and the result's runners.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_loader.h"
#include "views/seiseki_state.h"

namespace tavrin::bench {
namespace {

// The key of the day's final result with the most runners; empty when none.
std::string LargestResult() {
  const std::string races = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  std::string best;
  int most = 0;
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = std::string_view(races).substr(at, RA::kLength);
    const int runners = std::stoi(std::string(FieldText(rec, RA::TorokuTosu)));
    if (rec[2] == '7' && runners > most) {
      most = runners;
      best = std::string(FieldText(rec, RA::RaceKey));
    }
  }
  return best;
}

// The window the program made, or one of the benchmark's own.
class OnSeisekiForm {
 public:
  OnSeisekiForm() {
    if (SeisekiForm) return;
    own_ = std::make_unique<TSeisekiForm>();
    own_->DoCreate();
    SeisekiForm = own_.get();
  }
  ~OnSeisekiForm() {
    if (own_) SeisekiForm = nullptr;
  }

 private:
  std::unique_ptr<TSeisekiForm> own_;
};

void Run(benchmark::State& state, bool cold) {
  OnDefaultStore store;
  const std::string key = store.Ready() ? LargestResult() : "";
  if (key.empty()) {
    state.SkipWithError("the store or its result could not be set up");
    return;
  }
  OnSeisekiForm form;
  LoadSeiseki(key, "", "", 0);
  std::int64_t results = 0;
  double seconds = 0;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      ForgetStoreContents();
      state.ResumeTiming();
    }
    const double start = NowSeconds();
    LoadSeiseki(key, "", "", 0);
    seconds += NowSeconds() - start;
    ++results;
  }
  if (results == 0) return;
  state.counters["s/result"] = seconds / static_cast<double>(results);
  state.counters["runners"] = static_cast<double>(SeiTousuu);
  state.SetItemsProcessed(results);
}

void BM_RaceResultCold(benchmark::State& state) { Run(state, true); }
void BM_RaceResultWarm(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_RaceResultCold)->Name("BM_RaceResult/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceResultWarm)->Name("BM_RaceResult/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
