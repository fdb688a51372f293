// BM_RaceOdds: LoadRaceOdds of one 18-runner race whose O1..O6 records stand
// last in day files of 36 races (every record of a bet type is scanned
// before the race's). cold: the day files are dropped from the page cache
// before each load; warm: loaded again and again. whole_files: the baseline,
// reading the six day files whole. Counters: seconds per load and the file
// bytes read per load.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/import_harness.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/layouts_odds.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr char kDate[] = "20261206";
constexpr int kRaces = 36;
constexpr int kRunners = 18;
const char* const kTypes[] = {"O1", "O2", "O3", "O4", "O5", "O6"};

std::string KeyOfRace(int race) {
  const std::string jyo = race <= 12 ? "05" : race <= 24 ? "06" : "07";
  const int num = (race - 1) % 12 + 1;
  return std::string(kDate) + jyo + "0508" + (num < 10 ? "0" : "") + std::to_string(num);
}

// Odds of every combination of 18 horses, in tenths, for race.
std::string Record(const char* type, int race) {
  RecordBuilder b(type, '5');
  b.Set(O1::RaceKey, KeyOfRace(race));
  const std::string t = type;
  const int base = 10 + race;
  if (t == "O1") {
    for (int n = 1; n <= kRunners; ++n) {
      b.Set(O1::TansyoOdds.At(n), base + 7 * n).Set(O1::FukusyoOddsLow.At(n), base + n);
      b.Set(O1::FukusyoOddsHigh.At(n), base + 3 * n);
    }
    for (int k = 1; k <= kWakurenCount; ++k) b.Set(O1::WakurenOdds.At(k), base + k);
  }
  for (int k = 1; t == "O2" && k <= kUmarenCount; ++k) b.Set(O2::UmarenOdds.At(k), base + k);
  for (int k = 1; t == "O3" && k <= kUmarenCount; ++k) {
    b.Set(O3::WideOddsLow.At(k), base + k).Set(O3::WideOddsHigh.At(k), base + 2 * k);
  }
  for (int k = 1; t == "O4" && k <= kUmatanCount; ++k) b.Set(O4::UmatanOdds.At(k), base + k);
  for (int k = 1; t == "O5" && k <= kSanrenpukuCount; ++k) b.Set(O5::SanrenOdds.At(k), base + k);
  for (int k = 1; t == "O6" && k <= kSanrentanCount; ++k) b.Set(O6::SanrentanOdds.At(k), base + k);
  return b.Build();
}

// The store with the day's odds files, written once; empty when it failed.
const std::string& SetUpStore() {
  static std::unique_ptr<sys::test::TempDir> dir;
  static const std::string jraDataDir = [] {
    dir = std::make_unique<sys::test::TempDir>();
    const std::string root = dir->Path("JraData");
    for (const char* type : kTypes) {
      std::string bytes;
      for (int race = 1; race <= kRaces; ++race) bytes += Record(type, race);
      const std::string path = DayFilePath(root, type, kDate, "07");
      if (!sys::ForceDirectories(path.substr(0, path.rfind('/'))) || !sys::WriteWholeFile(path, bytes)) {
        return std::string();
      }
    }
    return root;
  }();
  return jraDataDir;
}

// Opens the last race of the day as the card build leaves it.
// REQUIRES: JraDataDir is SetUpStore().
void OpenLastRace() {
  ResetRaceDayState();
  ResetRaceCardState();
  ResetOddsState();
  CardKind = kCardRegular;
  OpenRaceKey = KeyOfRace(kRaces);
  RaceHiduke = kDate;
  RaceJyoCD = RaceKey(OpenRaceKey).JyoCD();
  RaceNumStr = RaceKey(OpenRaceKey).RaceNum();
  RunnerCount = kRunners;
  for (int n = 1; n <= kRunners; ++n) WakubanArr[n] = static_cast<std::uint8_t>(n <= 12 ? (n + 1) / 2 : 7 + (n > 15));
}

// Drops the day files from the page cache.
void DropFiles() {
  for (const char* type : kTypes) {
    const std::string path = DayFilePath(JraDataDir, type, kDate, "07");
    const int fd = open(sys::ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    close(fd);
  }
}

void Report(benchmark::State& state, std::int64_t loads, std::uint64_t bytes) {
  if (loads == 0) return;
  state.counters["s/load"] = benchmark::Counter(static_cast<double>(loads),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes/load"] = static_cast<double>(bytes) / static_cast<double>(loads);
  state.SetItemsProcessed(loads);
}

void BM_RaceOddsCold(benchmark::State& state) {
  if (SetUpStore().empty()) {
    state.SkipWithError("the odds files could not be written");
    return;
  }
  OnStoreFolder store(SetUpStore());
  OpenLastRace();
  std::int64_t loads = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DropFiles();
    const std::uint64_t before = sys::FileBytesRead;
    state.ResumeTiming();
    StoreFaults faults;
    LoadRaceOdds(0, faults);
    bytes += sys::FileBytesRead - before;
    ++loads;
  }
  if (!OddsKakutei) state.SkipWithError("no odds were loaded");
  Report(state, loads, bytes);
}

void BM_RaceOddsWarm(benchmark::State& state) {
  if (SetUpStore().empty()) {
    state.SkipWithError("the odds files could not be written");
    return;
  }
  OnStoreFolder store(SetUpStore());
  OpenLastRace();
  StoreFaults first;
  LoadRaceOdds(0, first);
  std::int64_t loads = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    StoreFaults faults;
    LoadRaceOdds(0, faults);
    ++loads;
  }
  if (!OddsKakutei) state.SkipWithError("no odds were loaded");
  Report(state, loads, sys::FileBytesRead - before);
}

void BM_RaceOddsWholeFiles(benchmark::State& state) {
  if (SetUpStore().empty()) {
    state.SkipWithError("the odds files could not be written");
    return;
  }
  std::int64_t loads = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    for (const char* type : kTypes) {
      benchmark::DoNotOptimize(sys::ReadWholeFile(DayFilePath(SetUpStore(), type, kDate, "07")));
    }
    ++loads;
  }
  Report(state, loads, sys::FileBytesRead - before);
}

BENCHMARK(BM_RaceOddsCold)->Name("BM_RaceOdds/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceOddsWarm)->Name("BM_RaceOdds/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceOddsWholeFiles)->Name("BM_RaceOdds/whole_files")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
