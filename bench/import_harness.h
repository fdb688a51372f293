// What the import benchmarks share: the started program on a headless host
// whose clock runs in real time while the download window is up, feeds of
// generated worlds, a data service that notes what it hands out, and the
// copy baseline over the same bytes.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "core/dates.h"
#include "sys/local_data_service.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/world.h"
#include "ui/headless/headless_host.h"

namespace tavrin::bench {

// Seconds on the monotonic clock.
double NowSeconds();

// The headless host, whose clock runs in real time while the download window
// is up: between ticks the window's timer waits as on the desktop. It also
// sums the time the download window was shown.
class RealTimeHost : public ui::HeadlessHost {
 public:
  std::uint32_t TickCount() override;
  bool WaitForInput(std::optional<std::uint32_t> timeoutMs) override;
  void FormShown(ui::TForm& form) override;
  void FormHidden(ui::TForm& form) override;
  // Turns real time on or off; the tick count runs on without a jump.
  void RunInRealTime(bool on);

  // Seconds the download window was shown, summed over its shows, and the
  // number of shows.
  double downloadSeconds = 0;
  int downloadShows = 0;

 private:
  bool realTime_ = false;
  std::uint32_t base_ = 0;
  double start_ = 0;
  std::optional<double> downloadShownAt_;
};

// The feed folder of the world of options, its service reporting each
// download complete at the first status call (StatusSteps=1); null when it
// cannot be written.
std::unique_ptr<sys::test::TempDir> MakeFeed(const feed::WorldOptions& options);

// The feed folder of the default world (made for Thursday 10 December 2026,
// its years as DefaultWorldStore says), written once; empty when it cannot
// be written.
const std::string& DefaultWorldFeed();

// The store of the default world (made for Thursday 10 December 2026), set
// up once by the import of DIFN and RACE into a folder of its own; empty
// when that failed. The import starts from no stamps, whatever an earlier
// case left in the program. The environment variable TAVRIN_BENCH_YEARS,
// when it is a number from 1 to 20, sets the world's years of races (2
// when unset), for the cases on a larger store.
const std::string& DefaultWorldStore();

// Waits until the default world's store has stood still long enough that
// the program trusts its files' stamps, as a store has some seconds after
// its import: what the program keeps on disk about the store's files is
// then kept, as it is for a user's store.
void WaitUntilStoreSettles();

// Notes that files of the default world's store were written just now (by
// a run outside this process), so that WaitUntilStoreSettles waits for
// them too.
void NoteStoreWritten();

// While it lives, JraDataDir is folder; the folder it was comes back
// afterwards.
class OnStoreFolder {
 public:
  explicit OnStoreFolder(const std::string& folder);
  ~OnStoreFolder();
  OnStoreFolder(const OnStoreFolder&) = delete;
  OnStoreFolder& operator=(const OnStoreFolder&) = delete;

 private:
  std::string before_;
};

// Puts what the started program holds of race days back as its start left
// it, through the program's own resets: no race day or card loaded (so no
// card's prediction is saved), no one-day run or table, the prediction's
// state, its settings read again and the links as the start made them. A
// case that works on days, cards or the program's windows starts with it,
// so that what a case before it left open does not reach its figures.
void StartCaseAfresh();

// While it lives, JraDataDir is the default world's store and the clock
// stands on the world's Thursday at noon; both come back afterwards. It
// starts the case afresh (StartCaseAfresh) and waits until the store has
// settled (WaitUntilStoreSettles), so that a case run alone reads what it
// reads after the cases before it.
class OnDefaultStore {
 public:
  OnDefaultStore();
  ~OnDefaultStore();
  OnDefaultStore(const OnDefaultStore&) = delete;
  OnDefaultStore& operator=(const OnDefaultStore&) = delete;
  // False when the store could not be set up.
  bool Ready() const { return !DefaultWorldStore().empty(); }

 private:
  // Set up (and the program started) before the folder before it is noted.
  OnStoreFolder folder_;
};

// The date of the largest race file of the store's years (the last of equal
// size), empty when none; JraDataDir is the store.
std::string BusiestDay();

// Makes the year folders of store appear in folder (as links), so that
// folder has the store's race files and index folders of its own. False
// when a link cannot be made.
bool LinkStoreYears(const std::string& store, const std::string& folder);

// A service over a feed that notes what it hands out: records, bytes, and
// the bytes of each stored or realtime file.
class CountingService : public sys::LocalDataService {
 public:
  CountingService(const std::string& feedDir, Clock clock);

  int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
             int& downloadCount, std::string& lastFileTimestamp) override;
  int JVRTOpen(const std::string& dataSpec, const std::string& key) override;
  int JVRead(std::vector<char>& buffer, int size, std::string& fileName) override;
  int JVSkip() override;
  void Clear();
  // Puts the paths of the realtime files into read (they are found after the
  // reads, so that the timed reads do not list the feed's folders). False
  // when a file is not found.
  bool FindRealtimePaths();

  std::uint64_t records = 0, bytes = 0;
  // Each file handed out, with the bytes from its start; a realtime file by
  // its name until FindRealtimePaths.
  std::vector<std::pair<std::string, std::uint64_t>> read;
  int realtimeFiles = 0;  // of read

 private:
  struct Request {
    std::string spec;
    bool realtime = false;
    std::string keyPrefix;  // of a realtime request
  };
  std::string feedDir_;
  std::vector<Request> requests_;
  std::vector<size_t> requestOf_;  // of each file of read
  bool fileStarts_ = false;        // the next record begins a file
  std::string lastFile_;           // the file of the last record handed out
};

// The program, started once on a fresh program folder.
struct Program {
  sys::test::TempDir home;
  sys::test::ScopedEnv homeEnv{"TAVRIN_HOME", home.Path().c_str()};
  sys::test::ScopedEnv lockEnv{"TAVRIN_LOCK_DIR", home.Path().c_str()};
  RealTimeHost host;
  ProgramLocks lock;
  bool started = false;

  Program();
  ~Program();
};

Program& TheProgram();

// Runs the minimal set-up through RunJVSetup into an empty store at
// JraDataDir, its windows answered, the download window in real time, with
// the clock started at moment. Empty when it completed, else what went
// wrong.
std::string RunMinimalSetup(const ClockTime& moment);

// Relative path and size of every file under folder.
std::vector<std::pair<std::string, std::uint64_t>> FilesUnder(const std::string& folder);

// The copy baseline: reads the bytes of sources (file, bytes from its start)
// and writes them into files of the targets' sizes under folder, from the
// first source again when they run out, started with no dirty pages to
// write back. Its seconds; nullopt on a file error or when there are no
// sources.
std::optional<double> TimedCopy(const std::vector<std::pair<std::string, std::uint64_t>>& sources,
                                const std::vector<std::pair<std::string, std::uint64_t>>& targets,
                                const std::string& folder);

// What an import case measured: the seconds summed over its iterations, the
// records and bytes the service handed out in one.
struct ImportFigures {
  double importSeconds = 0;
  double copySeconds = 0;
  std::uint64_t records = 0;
  std::uint64_t bytes = 0;
};

// Sets the counters records, MB, records/s, MB/s, copy_MB/s and ratio (copy
// time / import time); nothing when nothing was timed.
void ReportImport(benchmark::State& state, const ImportFigures& figures);

// Sets the counters files, index_files (race index files among them) and
// store_MB of the files of a store (FilesUnder).
void ReportStore(benchmark::State& state, const std::vector<std::pair<std::string, std::uint64_t>>& files);

void RemoveFolder(const std::string& folder);

// Moves folder (when it is there) into trash, a folder of the case's
// leftovers that the case removes when it ends, so that a timed part after it
// meets a file system that freed nothing in the last minutes: ext4 without a
// journal passes over the numbers of files deleted in the last minute or so
// each time it makes a file, which made the import after the removal of the
// last round's 22,000 files pay a scan the copy after it did not (the files
// the cases before removed weigh on the first round the same way). Where the
// disk has less than twice the folder's size free, folder is removed as
// before.
void SetAside(const std::string& folder, const std::string& trash);

}  // namespace tavrin::bench
