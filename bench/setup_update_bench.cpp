// The set-up and the weekly update through the program's own commands, on
// the default world (what tavrin-feed --ensure-default makes) for Thursday
// 10 December 2026, generated once, untimed. The program's clock starts at
// the Friday noon after it and the service publishes by that clock, as the
// program links it. The download window runs in real time (import_bench).
//
// BM_SetUp: RunJVSetup with the minimal set-up chosen in its window and its
// questions answered, so that it imports its own spec list. Timed: the
// download window, from its show to its close (not the dialogs). Counters
// as BM_SetUpImport's, the same copy baseline.
//
// BM_WeeklyUpdate: after a minimal set-up (untimed), the clock moves on a
// week and UpdateJVData(1) runs: the import of what is new, then the walk
// over the latest race days with their realtime fetches, and the box that
// tells what came in (answered at once). Timed: the whole update. Counters: records, MB and files the service handed out
// (realtime_files of them realtime), windows (download windows shown), and
// the copy baseline over the same bytes (each file's bytes into a file of
// its own).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "store/windows/data_update.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup.h"
#include "sys/fs.h"
#include "ui/testing.h"

namespace tavrin::bench {
namespace {

constexpr ClockTime kFridayNoon{2026, 12, 11, 12, 0, 0, 0};
constexpr std::int64_t kWeekSeconds = 7 * 24 * 3600;

// The started program on the default world's service, which reads the
// program's clock; null, with the error given to state, when there is none.
CountingService* ConnectDefaultWorld(benchmark::State& state) {
  const std::string& feed = DefaultWorldFeed();
  if (feed.empty() || !TheProgram().started) {
    state.SkipWithError(feed.empty() ? "the feed could not be written" : "the program did not start");
    return nullptr;
  }
  auto service = std::make_unique<CountingService>(feed, [] { return sys::ServiceClock(); });
  CountingService* counts = service.get();
  service->JVInit("Tavrin1.97");
  JVLinkObj = std::move(service);
  return counts;
}

// Puts the program's clock back on the machine's clock.
void RestoreClock() {
  Clock = ReadLocalClock;
  UpdateNowStamp();
}

void BM_SetUp(benchmark::State& state) {
  CountingService* counts = ConnectDefaultWorld(state);
  if (!counts) return;
  RealTimeHost& host = TheProgram().host;
  const std::string copyFolder = TheProgram().home.Path() + "/Copy";
  ImportFigures figures;
  std::vector<std::pair<std::string, std::uint64_t>> store;
  for (auto _ : state) {
    RemoveFolder(copyFolder);
    counts->Clear();
    host.downloadSeconds = 0;
    host.downloadShows = 0;
    const std::string failure = RunMinimalSetup(kFridayNoon);
    if (!failure.empty() || host.downloadShows != 1) {
      state.SkipWithError(failure.empty() ? "the download window did not show once" : failure.c_str());
      break;
    }
    store = FilesUnder(JraDataDir);
    const std::optional<double> copied = TimedCopy(counts->read, store, copyFolder);
    if (!copied) {
      state.SkipWithError("the copy failed");
      break;
    }
    state.SetIterationTime(host.downloadSeconds);
    figures.importSeconds += host.downloadSeconds;
    figures.copySeconds += *copied;
    figures.records = counts->records;
    figures.bytes = counts->bytes;
  }
  RemoveFolder(JraDataDir);
  RemoveFolder(copyFolder);
  RestoreClock();
  if (figures.importSeconds == 0) return;
  ReportImport(state, figures);
  ReportStore(state, store);
}

BENCHMARK(BM_SetUp)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_WeeklyUpdate(benchmark::State& state) {
  CountingService* counts = ConnectDefaultWorld(state);
  if (!counts) return;
  RealTimeHost& host = TheProgram().host;
  const std::string copyFolder = TheProgram().home.Path() + "/Copy";
  ImportFigures figures;
  size_t files = 0;
  int realtimeFiles = 0, windows = 0;
  for (auto _ : state) {
    RemoveFolder(copyFolder);
    const std::string setupFailure = RunMinimalSetup(kFridayNoon);
    if (!setupFailure.empty()) {
      state.SkipWithError(setupFailure.c_str());
      break;
    }
    MoveClockOn(kWeekSeconds);
    counts->Clear();
    host.downloadShows = 0;

    sync();
    host.RunInRealTime(true);
    const double start = NowSeconds();
    bool changed = false;
    std::string failure;
    try {
      ui::testing::ModalScript told;  // the box that tells what came in
      told.Press("TPrintForm", "TojiruBtn");
      changed = UpdateJVData(1);
    } catch (const ui::UnansweredModal& e) {
      failure = e.what();
    }
    const double updated = NowSeconds() - start;
    host.RunInRealTime(false);
    if (!changed) {
      state.SkipWithError(failure.empty() ? "the update found nothing new" : failure.c_str());
      break;
    }

    if (!counts->FindRealtimePaths()) {
      state.SkipWithError("a realtime file handed out was not found");
      break;
    }
    std::vector<std::pair<std::string, std::uint64_t>> targets;
    for (size_t i = 0; i < counts->read.size(); ++i) targets.emplace_back(std::to_string(i), counts->read[i].second);
    const std::optional<double> copied = TimedCopy(counts->read, targets, copyFolder);
    if (!copied) {
      state.SkipWithError("the copy failed");
      break;
    }
    state.SetIterationTime(updated);
    figures.importSeconds += updated;
    figures.copySeconds += *copied;
    figures.records = counts->records;
    figures.bytes = counts->bytes;
    files = counts->read.size();
    realtimeFiles = counts->realtimeFiles;
    windows = host.downloadShows;
  }
  RemoveFolder(JraDataDir);
  RemoveFolder(copyFolder);
  RestoreClock();
  if (figures.importSeconds == 0) return;
  ReportImport(state, figures);
  state.counters["files"] = static_cast<double>(files);
  state.counters["realtime_files"] = realtimeFiles;
  state.counters["windows"] = windows;
}

// Each iteration runs a set-up first: a fixed count keeps the run short.
BENCHMARK(BM_WeeklyUpdate)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
