// The set-up import of a generated demo world into an empty store: the
// download window on the headless host drives the import engine and the
// record writer over the world's feed, as a user's set-up does, on a
// clock that runs in real time, so that the time slices and the window's
// 1-ms timer work as on the desktop. The feed's service reports each
// download complete at the first status call (StatusSteps=1).
//
// The baseline, measured in the same run: copying the same record bytes
// (what the service handed out of each feed file: a file is read from its
// start, a skip drops its rest) into as many files of the same sizes, in the
// same folders, as the import made. Both start with no dirty pages (sync),
// on a file system that freed no files in the last minutes (SetAside).
//
// Arguments: weeks of race days (0 = the default world, two years) and
// votes (HyousuuOpt: 0 as set up by default, 1 also stores the vote counts).
// Each world is generated once, untimed. Counters: records and MB the
// service handed out, records/s and MB/s of the import over them, copy_MB/s
// of the baseline over the same bytes, ratio = import speed / copy speed;
// files (index_files of them race index files) and store_MB of the store
// made.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/windows/jv_download_form.h"
#include "tools/feed/calendar.h"
#include "ui/host.h"

namespace tavrin::bench {
namespace {

// The feed of a world of weeks of race days (0: two years) up to 24 May 2024.
std::unique_ptr<sys::test::TempDir> MakeFeed(int weeks) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = weeks;
  return bench::MakeFeed(options);
}

// One round: the set-up import into an empty store, then the copy of the
// same bytes; the last round's folders are set aside first (SetAside).
struct Round {
  std::string failure;  // empty when both parts ran
  double imported = 0;  // seconds
  double copied = 0;
  std::vector<std::pair<std::string, std::uint64_t>> store;  // FilesUnder
};

Round RunRound(Program& program, CountingService& counts, const std::string& copyFolder, const std::string& trash) {
  SetAside(JraDataDir, trash);
  SetAside(copyFolder, trash);
  counts.Clear();
  ImportStamp.fill("00000000000000");
  JVSetupLevel = 95;
  JVRealtimeSpec = "YSCHTOKUBLDNHOSNDIFNRACE";
  JVRealtimeKey.clear();
  JVOpenOption = kJVOpenSetup;
  JVDownloadMode = kJVDownloadRequested;

  Round round;
  sync();  // both timed parts start with no dirty pages to write back
  program.host.RunInRealTime(true);
  const double start = NowSeconds();
  int result = 0;
  try {
    result = JVDownloadForm->ShowModal();
  } catch (const ui::UnansweredModal& e) {
    round.failure = e.what();
  }
  round.imported = NowSeconds() - start;
  program.host.RunInRealTime(false);
  if (result != 1) {
    if (round.failure.empty()) round.failure = "the import did not finish";
    return round;
  }
  round.store = FilesUnder(JraDataDir);
  const std::optional<double> copied = TimedCopy(counts.read, round.store, copyFolder);
  if (!copied) round.failure = "the copy failed";
  round.copied = copied.value_or(0);
  return round;
}

void BM_SetUpImport(benchmark::State& state) {
  static std::map<int, std::unique_ptr<sys::test::TempDir>> feeds;
  const int weeks = static_cast<int>(state.range(0));
  std::unique_ptr<sys::test::TempDir>& feed = feeds[weeks];
  if (!feed) feed = MakeFeed(weeks);
  Program& program = TheProgram();
  if (!feed || !program.started) {
    state.SkipWithError(!feed ? "the feed could not be written" : "the program did not start");
    return;
  }
  auto service = std::make_unique<CountingService>(feed->Path(), [] { return std::string("20991231235959"); });
  CountingService& counts = *service;
  service->JVInit("Tavrin1.97");
  JVLinkObj = std::move(service);
  HyousuuOpt = static_cast<std::uint8_t>(state.range(1));
  const std::string copyFolder = program.home.Path() + "/Copy";
  const std::string trash = program.home.Path() + "/Trash";
  // An untimed round first: the cases before this one removed many files,
  // and the first files made after that pay for it (see SetAside).
  if (const Round warmUp = RunRound(program, counts, copyFolder, trash); !warmUp.failure.empty()) {
    state.SkipWithError(warmUp.failure.c_str());
    return;
  }
  ImportFigures figures;
  std::vector<std::pair<std::string, std::uint64_t>> store;
  for (auto _ : state) {
    Round round = RunRound(program, counts, copyFolder, trash);
    if (!round.failure.empty()) {
      state.SkipWithError(round.failure.c_str());
      break;
    }
    state.SetIterationTime(round.imported);
    figures.importSeconds += round.imported;
    figures.copySeconds += round.copied;
    figures.records = counts.records;
    figures.bytes = counts.bytes;
    store = std::move(round.store);
  }
  HyousuuOpt = 0;
  RemoveFolder(JraDataDir);
  RemoveFolder(copyFolder);
  // The rounds' leftovers go with the case, untimed, while the disk still
  // holds their folders in memory; the next case's untimed round pays for
  // what the removal freed.
  RemoveFolder(trash);
  if (figures.importSeconds == 0) return;
  ReportImport(state, figures);
  ReportStore(state, store);
}

BENCHMARK(BM_SetUpImport)
    ->ArgNames({"weeks", "votes"})
    ->ArgsProduct({{4, 0}, {0, 1}})
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
