// BM_OldFormatHorses/day: the old-format horse record of every runner of
// one race day of the default world's store (TAVRIN_BENCH_YEARS years): a
// day two years before the world's last Sunday, so that the runners' later
// races are taken out of their figures and long careers are walked.
// cold: the store's files read afresh for every day; warm: the day's
// records made again with the run's files, and what they told of each
// horse, kept. Counter: seconds per day.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/folders.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_uma_record.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_day_lines.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"

namespace tavrin::bench {
namespace {

// The first race day listed for the year two before kRaceDay's, or kRaceDay.
std::string OldRaceDay() {
  const std::string year = std::to_string(std::stoi(std::string(kRaceDay).substr(0, 4)) - 2);
  const std::vector<std::string> lines = sys::ReadLines(RAListFilePath(year)).value_or(std::vector<std::string>{});
  for (const std::string& line : lines) {
    if (line.size() >= 8) return line.substr(0, 8);
  }
  return kRaceDay;
}

// The records to make: one per runner of the day.
std::vector<OldJravanUmaRequest> Runners(const std::string& day) {
  std::vector<OldJravanUmaRequest> requests;
  const std::string runners = sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", day, "05")).value_or("");
  const std::string_view all(runners);
  for (std::size_t at = 0; at + SE::kLength <= all.size(); at += SE::kLength) {
    const std::string_view rec = all.substr(at, SE::kLength);
    if (DataKind(rec) == '0') continue;
    OldJravanUmaRequest request;
    request.raceDate = day;
    request.asOfDate = day;
    request.trainer = std::string(FieldText(rec, SE::ChokyosiCode)) + std::string(FieldText(rec, SE::ChokyosiRyakusyo));
    request.horseId = std::string(FieldText(rec, SE::KettoNum));
    request.nameHead = std::string(FieldText(rec, SE::Bamei).substr(0, 2));
    requests.push_back(request);
  }
  return requests;
}

std::size_t MakeDay(OldJravanRunFiles& files, const std::vector<OldJravanUmaRequest>& requests) {
  std::size_t bytes = 0;
  OldJravanLocalRaceKeys.clear();
  for (const OldJravanUmaRequest& request : requests) bytes += BuildOldJravanUmaRecord(files, request).bytes.size();
  return bytes;
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  const std::string day = OldRaceDay();
  const std::vector<OldJravanUmaRequest> requests = Runners(day);
  if (requests.empty()) {
    state.SkipWithError("no runners on the day");
    return;
  }
  ForgetStoreContents();
  OldJravanRunFiles kept;
  if (warm) MakeDay(kept, requests);
  std::int64_t days = 0;
  for (auto _ : state) {
    if (warm) {
      benchmark::DoNotOptimize(MakeDay(kept, requests));
    } else {
      OldJravanRunFiles files;
      benchmark::DoNotOptimize(MakeDay(files, requests));
    }
    ++days;
  }
  state.counters["s/day"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["runners"] = static_cast<double>(requests.size());
  state.SetLabel(day);
}

void BM_OldFormatHorsesCold(benchmark::State& state) { Run(state, false); }
void BM_OldFormatHorsesWarm(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_OldFormatHorsesCold)->Name("BM_OldFormatHorses/day/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatHorsesWarm)->Name("BM_OldFormatHorses/day/warm")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
