// BM_StandardTimes: the standard and corrected times of every past run on
// one race card of the default demo world (the main race of its last Sunday
// before Thursday 10 December 2026), on a store set up by the import.
// cold: no table file yet, so every meeting the runners ran in has its table
// built from the stored results; warm: every table is on disk and each
// lookup reads its meeting's file. Counters: seconds and file bytes read per
// card, the lookups, those that found a standard, and the table files the
// cold build writes.
//
// BM_ComputeIndices: the index computation of the day's first 18-runner card
// (the largest when none has 18), on the same store. cold: nothing of the
// store kept in memory; warm: the day files and race indexes kept from the
// computation before. Counters: seconds, store files read and file bytes read
// per card, the runners and the horses met.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "prediction/index_computation.h"
#include "prediction/index_day_files.h"
#include "prediction/index_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "prediction/standard_time_cache.h"
#include "prediction/standard_times.h"
#include "racecard/card_building.h"
#include "racecard/corrected_time.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"

namespace tavrin::bench {
namespace {

// One past run of the card, as its lookups take it.
struct PastRun {
  std::string key, surface, track, going, time, earlyPace, style;
  std::int32_t last3f = 0;
  std::int32_t distance = 0;
};

// The main race's card built on the store; its past runs.
std::vector<PastRun> CardPastRuns() {
  const std::string races = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  if (races.size() < static_cast<std::size_t>(RA::kLength)) return {};
  LoadCardDay(std::string(FieldText(races, RA::JyoCD)));
  CardKeibajou = 1;
  CardRace = 11;
  (void)MakeShutsuba(kCardForDisplay);
  std::vector<PastRun> runs;
  for (int row = 1; row <= RunnerCount; ++row) {
    for (int slot = 1; slot <= kGosouRuns; ++slot) {
      if (GosouKeibajou[row][slot].empty()) continue;
      runs.push_back({GosouRaceKey[row][slot], GosouShibaDa[row][slot], GosouTrackCD[row][slot],
                      GosouBaba[row][slot], GosouTime[row][slot], GosouZenhan[row][slot],
                      GosouKyakushitsu[row][slot], std::stoi("0" + GosouAgari[row][slot]), GosouKyori[row][slot]});
    }
  }
  return runs;
}

// Removes every table file and KTHiduke.dat.
void RemoveTables() {
  std::error_code ignored;
  for (const std::string& year : sys::ListDirs(JraDataDir)) {
    std::filesystem::remove_all(sys::ToNativePath(JraDataDir + "/" + year + "/KT"), ignored);
  }
  sys::DeleteFile(KTHidukePath());
}

std::size_t TableFiles() {
  std::size_t files = 0;
  for (const std::string& year : sys::ListDirs(JraDataDir)) files += sys::ListFiles(JraDataDir + "/" + year + "/KT").size();
  return files;
}

// The lookups of the card, their table files written together as the
// index computation does: how many found a standard.
std::int64_t LookUp(const std::vector<PastRun>& runs) {
  KijunTimeWrites writes;
  StoreFaults faults;
  std::int64_t found = 0;
  for (const PastRun& run : runs) {
    const std::int32_t standard = GetStandardTime(run.key, run.surface, run.track, run.going, faults);
    if (standard <= 0 || run.last3f <= 0) continue;
    benchmark::DoNotOptimize(
        GetCorrectedTime(run.time, run.last3f, run.surface, run.distance, run.earlyPace, run.style));
    ++found;
  }
  return found;
}

void Report(benchmark::State& state, std::int64_t cards, std::uint64_t bytes, std::size_t lookups,
            std::int64_t found) {
  if (cards == 0) return;
  state.counters["s/card"] = benchmark::Counter(static_cast<double>(cards),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes/card"] = static_cast<double>(bytes) / static_cast<double>(cards);
  state.counters["lookups"] = static_cast<double>(lookups);
  state.counters["found"] = static_cast<double>(found);
  state.SetItemsProcessed(cards);
}

void BM_StandardTimesCold(benchmark::State& state) {
  OnDefaultStore store;
  const std::vector<PastRun> runs = store.Ready() ? CardPastRuns() : std::vector<PastRun>{};
  if (runs.empty()) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  std::int64_t cards = 0;
  std::int64_t found = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RemoveTables();
    ForgetStoreContents();
    const std::uint64_t before = sys::FileBytesRead;
    state.ResumeTiming();
    found = LookUp(runs);
    bytes += sys::FileBytesRead - before;
    ++cards;
  }
  Report(state, cards, bytes, runs.size(), found);
  state.counters["table_files"] = static_cast<double>(TableFiles());
}

void BM_StandardTimesWarm(benchmark::State& state) {
  OnDefaultStore store;
  const std::vector<PastRun> runs = store.Ready() ? CardPastRuns() : std::vector<PastRun>{};
  if (runs.empty()) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  LookUp(runs);
  std::int64_t cards = 0;
  std::int64_t found = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    found = LookUp(runs);
    ++cards;
  }
  Report(state, cards, sys::FileBytesRead - before, runs.size(), found);
}

// Builds the day's largest card; its runners.
std::int32_t BuildFullCard() {
  const CardChoice card = FindLargestCard();
  if (card.race == 0) return 0;
  CardKeibajou = 1;
  CardRace = card.race;
  (void)MakeShutsuba(kCardForDisplay);
  return RunnerCount;
}

// One computation from scratch on the card that is built.
void ComputeCard() {
  ShisuZumi = false;
  ShisuZumiPart = false;
  (void)ComputeIndices(kYosouModeCard);
}

void ReportIndices(benchmark::State& state, std::int64_t cards, std::uint64_t files, std::uint64_t bytes,
                   std::int32_t runners) {
  if (cards == 0) return;
  state.counters["s/card"] = benchmark::Counter(static_cast<double>(cards),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["files/card"] = static_cast<double>(files) / static_cast<double>(cards);
  state.counters["bytes/card"] = static_cast<double>(bytes) / static_cast<double>(cards);
  state.counters["runners"] = static_cast<double>(runners);
  state.counters["horses"] = static_cast<double>(OppCount);
  state.SetItemsProcessed(cards);
}

void BM_ComputeIndicesCold(benchmark::State& state) {
  OnDefaultStore store;
  const std::int32_t runners = store.Ready() ? BuildFullCard() : 0;
  if (runners == 0) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  std::int64_t cards = 0;
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetStoreContents();
    const std::uint64_t filesBefore = IndexFilesRead;
    const std::uint64_t bytesBefore = sys::FileBytesRead;
    state.ResumeTiming();
    ComputeCard();
    files += IndexFilesRead - filesBefore;
    bytes += sys::FileBytesRead - bytesBefore;
    ++cards;
  }
  ReportIndices(state, cards, files, bytes, runners);
}

void BM_ComputeIndicesWarm(benchmark::State& state) {
  OnDefaultStore store;
  const std::int32_t runners = store.Ready() ? BuildFullCard() : 0;
  if (runners == 0) {
    state.SkipWithError("the store or its card could not be set up");
    return;
  }
  ComputeCard();
  std::int64_t cards = 0;
  const std::uint64_t filesBefore = IndexFilesRead;
  const std::uint64_t bytesBefore = sys::FileBytesRead;
  for (auto _ : state) {
    ComputeCard();
    ++cards;
  }
  ReportIndices(state, cards, IndexFilesRead - filesBefore, sys::FileBytesRead - bytesBefore, runners);
}

BENCHMARK(BM_StandardTimesCold)->Name("BM_StandardTimes/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StandardTimesWarm)->Name("BM_StandardTimes/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeIndicesCold)->Name("BM_ComputeIndices/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeIndicesWarm)->Name("BM_ComputeIndices/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
