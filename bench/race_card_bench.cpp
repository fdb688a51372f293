// BM_RaceCard: the race cards of one race day of the default world, built by
// MakeShutsuba (build, prediction) on a store set up by the import. cold: each card is the first
// build after its day was loaded (nothing of the store kept in memory); warm:
// the day's cards were all built once before. Counters: seconds per card and the
// file bytes read per card (through the store's read routines).
//
// BM_RaceCard/rows_cold, rows_warm: the card's rows alone (BuildShutsuba,
// under the same held folder stamps and noted lookups as the card shown):
// the race, its runners, their horse, trainer and jockey records and their
// last five runs with their races - the rows BM_RaceCard/sqlite_cold and
// sqlite_warm fetch - without the odds, the training data and the
// prediction, which the yardstick does not compute. cold and warm as for
// the whole card.
//
// BM_RaceCard/first_of_process: the first card built in a fresh process -
// this program started again on this case alone, which starts the program
// on the headless host (untimed) in this process's program folder, looks at
// the store's catalogue as the program's start does, loads the race day
// (untimed) and times its first card, so that the card pays
// whatever a started program builds at its first use. The day's cards were
// built once in this process first (what the program keeps on disk is
// there). One child a card, the day's races in turn. Counter: seconds per
// card.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/card_harness.h"
#include "bench/case_in_child.h"
#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "racecard/card_building.h"
#include "racecard/card_files_snapshot.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/day_files.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/import_state_machine.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "store/windows/catalogue_pass_run.h"
#include "sys/bytes_read.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"

namespace tavrin::bench {
namespace {

// The racecourse of the day's first race in the default world's store;
// empty when the store could not be set up.
// REQUIRES: an OnDefaultStore lives.
std::string DayJyo() {
  const std::string races = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  if (races.size() < static_cast<std::size_t>(RA::kLength)) return std::string();
  return std::string(FieldText(races, RA::JyoCD));
}

std::vector<int> DayRaces() {
  std::vector<int> races;
  for (int num = 1; num <= kMaxVenueRaces; ++num) {
    if (RAOffsetTbl[1][num] >= 0) races.push_back(num);
  }
  return races;
}

void Build(int num) {
  CardKeibajou = 1;
  CardRace = num;
  (void)MakeShutsuba(kCardForDisplay);
}

// The rows of race num's card as the card shown builds them: one piece of
// work, its lookups answered from the snapshot the card's own builds keep
// (the path racecard/windows/card_making.cpp names).
void BuildRows(int num) {
  CardKeibajou = 1;
  CardRace = num;
  const FolderStampsHeld folders;
  const RaceDayFilesHeld days;
  const CardFilesNoted noted(CardFilesSnapshotPath(CardHiduke + "-" + std::to_string(CardKind), "1-" + std::to_string(num)));
  benchmark::DoNotOptimize(BuildShutsuba().rows);
}

// The racecourse and races of the day's cards.
struct CardDay {
  std::string jyo;
  std::vector<int> races;
};

// The day loaded and each of its cards built once, untimed, as the program
// builds it on the store before: whatever it keeps on disk is there, as the
// yardstick's database and its indexes are. nullopt when the store could not
// be set up.
std::optional<CardDay> ReadyCardDay(const OnDefaultStore& store) {
  const std::string jyo = store.Ready() ? DayJyo() : std::string();
  if (jyo.empty()) return std::nullopt;
  LoadCardDay(jyo);
  CardDay day{jyo, DayRaces()};
  for (int num : day.races) Build(num);
  return day;
}

void Report(benchmark::State& state, std::int64_t cards, std::uint64_t bytes) {
  if (cards == 0) return;
  // Seconds per card, shown with its unit prefix (m for milliseconds).
  state.counters["s/card"] = benchmark::Counter(
      static_cast<double>(cards), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes/card"] = static_cast<double>(bytes) / static_cast<double>(cards);
  state.SetItemsProcessed(cards);
}

void BM_RaceCardCold(benchmark::State& state) {
  OnDefaultStore store;
  const std::optional<CardDay> day = ReadyCardDay(store);
  if (!day) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::string& jyo = day->jyo;
  const std::vector<int>& races = day->races;
  std::int64_t cards = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    for (int num : races) {
      state.PauseTiming();
      LoadCardDay(jyo);
      const std::uint64_t before = sys::FileBytesRead;
      state.ResumeTiming();
      Build(num);
      bytes += sys::FileBytesRead - before;
      ++cards;
    }
  }
  Report(state, cards, bytes);
}

void BM_RaceCardRowsCold(benchmark::State& state) {
  OnDefaultStore store;
  const std::optional<CardDay> day = ReadyCardDay(store);
  if (!day) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  std::int64_t cards = 0;
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    for (int num : day->races) {
      state.PauseTiming();
      LoadCardDay(day->jyo);
      const std::uint64_t before = sys::FileBytesRead;
      state.ResumeTiming();
      BuildRows(num);
      bytes += sys::FileBytesRead - before;
      ++cards;
    }
  }
  Report(state, cards, bytes);
}

void BM_RaceCardRowsWarm(benchmark::State& state) {
  OnDefaultStore store;
  const std::optional<CardDay> day = ReadyCardDay(store);
  if (!day) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  for (int num : day->races) BuildRows(num);
  std::int64_t cards = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    for (int num : day->races) {
      BuildRows(num);
      ++cards;
    }
  }
  Report(state, cards, sys::FileBytesRead - before);
}

void BM_RaceCardWarm(benchmark::State& state) {
  OnDefaultStore store;
  const std::optional<CardDay> day = ReadyCardDay(store);
  if (!day) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::vector<int>& races = day->races;
  std::int64_t cards = 0;
  const std::uint64_t before = sys::FileBytesRead;
  for (auto _ : state) {
    for (int num : races) {
      Build(num);
      ++cards;
    }
  }
  Report(state, cards, sys::FileBytesRead - before);
}

// Set in a child started by FirstCardInChild: the descriptor its seconds go
// to, the store, the racecourse, the race number and the program folder
// whose files the program keeps (ExeDir).
constexpr char kChildOut[] = "TAVRIN_BENCH_CARD_OUT";
constexpr char kChildStore[] = "TAVRIN_BENCH_CARD_STORE";
constexpr char kChildJyo[] = "TAVRIN_BENCH_CARD_JYO";
constexpr char kChildRace[] = "TAVRIN_BENCH_CARD_RACE";
constexpr char kChildProgram[] = "TAVRIN_BENCH_CARD_PROGRAM";

// In the child: the program started, the day loaded and the first card
// built; its seconds go back to the parent. Does not return.
[[noreturn]] void FirstCardOfChild() {
  double seconds = -1;
  if (TheProgram().started) {
    ExeDir = std::getenv(kChildProgram);
    OnStoreFolder folder(std::getenv(kChildStore));
    // The program's start looks at its store's catalogue (the files a kill
    // left being written) before any card: here, the store switched to.
    CatalogueStoreAtStart();
    Clock = [] { return ClockTime{2026, 12, 10, 12, 0, 0, 0}; };
    UpdateNowStamp();
    LoadCardDay(std::getenv(kChildJyo));
    const double start = NowSeconds();
    Build(std::atoi(std::getenv(kChildRace)));
    seconds = NowSeconds() - start;
  }
  if (seconds < 0) _exit(1);
  AnswerParent(kChildOut, &seconds, sizeof seconds);
}

// The seconds of the first card of race num at racecourse jyo on store,
// built in a fresh process (this program started again on this case
// alone); nullopt when the child failed.
std::optional<double> FirstCardInChild(const std::string& store, const std::string& jyo, int num) {
  double seconds = 0;
  const bool ran = RunCaseInChild("BM_RaceCard/first_of_process",
                                  {{kChildStore, store}, {kChildJyo, jyo}, {kChildRace, std::to_string(num)},
                                   {kChildProgram, ExeDir}},
                                  kChildOut, &seconds, sizeof seconds);
  if (!ran) return std::nullopt;
  return seconds;
}

void BM_RaceCardFirstOfProcess(benchmark::State& state) {
  if (std::getenv(kChildOut) != nullptr) FirstCardOfChild();
  OnDefaultStore store;
  const std::optional<CardDay> day = ReadyCardDay(store);
  if (!day) {
    state.SkipWithError("the store could not be set up");
    return;
  }
  const std::string& jyo = day->jyo;
  const std::vector<int>& races = day->races;
  std::int64_t cards = 0;
  double total = 0;
  for (auto _ : state) {
    const std::optional<double> seconds =
        FirstCardInChild(DefaultWorldStore(), jyo, races[static_cast<std::size_t>(cards) % races.size()]);
    if (!seconds) {
      state.SkipWithError("the child process failed");
      return;
    }
    state.SetIterationTime(*seconds);
    total += *seconds;
    ++cards;
  }
  if (cards > 0) state.counters["s/card"] = total / static_cast<double>(cards);
}

BENCHMARK(BM_RaceCardCold)->Name("BM_RaceCard/cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardWarm)->Name("BM_RaceCard/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardRowsCold)->Name("BM_RaceCard/rows_cold")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardRowsWarm)->Name("BM_RaceCard/rows_warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceCardFirstOfProcess)
    ->Name("BM_RaceCard/first_of_process")
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
