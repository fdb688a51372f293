/*
 * Times the program's import and gives it a plain copy of the same bytes to be compared with. A
 * started program sits on a headless host whose tick count can follow the monotonic clock, while a
 * service over a generated feed notes which files it handed out and how many bytes of each. Those
 * notes are the sources of the timed copy, and a listing of the finished store gives its target
 * sizes. The program, the default feed and the default store are built at first use and kept until
 * the process ends. Cases share the program's globals, such as JraDataDir, ImportStamp and
 * JVLinkObj, so they must run one after another.
 */
#include "bench/import_harness.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/links.h"
#include "app/program.h"
#include "app/program_state.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "core/welcome_form.h"
#include "prediction/selected_setting.h"
#include "prediction/subsystem_reset.h"
#include "racecard/subsystem_reset.h"
#include "settings_editor/settings_editor.h"
#include "store/download_request.h"
#include "store/file_memory.h"
#include "store/import_state_machine.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup.h"
#include "sys/byte_file.h"
#include "sys/feed_files.h"
#include "sys/fs.h"
#include "sys/jvlink.h"
#include "sys/whole_file.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "ui/application.h"
#include "ui/testing.h"

namespace tavrin::bench {

std::string BusiestDay() {
  std::string day;
  std::uintmax_t most = 0;
  std::error_code ignored;
  for (const std::string& year : sys::ListDirs(JraDataDir)) {
    const std::string folder = JraDataDir + "/" + year + "/RA";
    for (const std::string& name : sys::ListFiles(folder)) {
      const std::uintmax_t size = std::filesystem::file_size(sys::ToNativePath(folder + "/" + name), ignored);
      // substr(2, 8) below needs ten characters. A failed file_size returns the largest possible
      // number, so without the error test that file would win; the next call sets the error code
      // anew, so one failure skips one file.
      if (name.size() < 10 || ignored || size < most) continue;
      most = size;
      day = name.substr(2, 8);
    }
  }
  return day;
}

bool LinkStoreYears(const std::string& store, const std::string& folder) {
  for (const std::string& year : sys::ListDirs(store)) {
    // Year folders are taken to be four characters starting with 1 or 2, so 2024 is linked and the
    // store's other folders are not.
    if (year.size() != 4 || year[0] < '1' || year[0] > '2') continue;
    std::error_code error;
    std::filesystem::create_directory_symlink(sys::ToNativePath(store + "/" + year),
                                              sys::ToNativePath(folder + "/" + year), error);
    // A name that already stands in folder is an error too, so folder must not have its own year
    // folders yet. Links made before the failure stay.
    if (error) return false;
  }
  return true;
}
namespace {

// TimedCopy's copy.
bool CopyRecords(const std::vector<std::pair<std::string, std::uint64_t>>& sources,
                 const std::vector<std::pair<std::string, std::uint64_t>>& targets, const std::string& folder) {
  // Treats the sources as one stream cut anew at the target sizes. With sources of 5 and 3 bytes
  // and targets of 6 and 4, the first target takes 5 + 1 bytes; the second takes the remaining 2,
  // then wraps round and takes 2 of the first source again.
  auto source = sources.begin();
  std::string pending;
  size_t pendingAt = 0;
  // Set once the sources have been gone through in full; the closing loop then has nothing left to
  // read.
  bool wrapped = false;
  for (const auto& [relPath, size] : targets) {
    const std::string path = folder + "/" + relPath;
    const std::string parent = path.substr(0, path.find_last_of('/'));
    if (!sys::DirectoryExists(parent) && !sys::ForceDirectories(parent)) return false;
    sys::ByteFile out;
    if (!out.Open(path, sys::ByteFile::Mode::kCreate)) return false;
    // A target of size 0 skips this loop but has already been created, so the number of files made
    // still matches the store's.
    for (std::uint64_t left = size; left > 0;) {
      if (pendingAt == pending.size()) {
        if (source == sources.end()) {
          // The store holds bytes of its own (the race indexes): they are
          // taken from the records again.
          if (sources.empty()) return false;
          source = sources.begin();
          wrapped = true;
        }
        sys::ByteFile in;
        if (!in.Open(source->first, sys::ByteFile::Mode::kReadOnly)) return false;
        // Sized by the bytes noted for the file, not by its length on disk, so a file the import
        // skipped out of is read just as far here. A shorter read fails the copy.
        pending.resize(source->second);
        if (in.Read(pending.data(), pending.size()) != pending.size()) return false;
        pendingAt = 0;
        ++source;
        continue;
      }
      const size_t n = std::min<std::uint64_t>(left, pending.size() - pendingAt);
      if (!out.Write(pending.data() + pendingAt, n)) return false;
      pendingAt += n;
      left -= n;
    }
  }
  // The sources the targets did not need are read too: the import read them.
  for (; !wrapped && source != sources.end(); ++source) {
    sys::ByteFile in;
    pending.resize(source->second);
    if (!in.Open(source->first, sys::ByteFile::Mode::kReadOnly) || in.Read(pending.data(), pending.size()) != pending.size())
      return false;
  }
  return true;
}

}  // namespace


double NowSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

std::uint32_t RealTimeHost::TickCount() {
  if (!realTime_) return HeadlessHost::TickCount();
  // With base_ 1600 and a quarter of a second gone since start_, this gives 1850.
  return base_ + static_cast<std::uint32_t>((NowSeconds() - start_) * 1000);
}

bool RealTimeHost::WaitForInput(std::optional<std::uint32_t> timeoutMs) {
  const auto& modal = ui::Screen->ModalForms();
  // Real sleeping is kept to the download window on top of the modal stack. Other windows, and
  // waits without a time limit, go to the headless host.
  if (!realTime_ || !timeoutMs || modal.empty() || modal.back() != JVDownloadForm)
    return HeadlessHost::WaitForInput(timeoutMs);
  // nanosleep wants the nanoseconds below one second, hence the split: 1500 ms becomes 1 s and
  // 500,000,000 ns. In real time the sleep itself moves TickCount on.
  const timespec wait{static_cast<time_t>(*timeoutMs / 1000), static_cast<long>(*timeoutMs % 1000) * 1000000L};
  nanosleep(&wait, nullptr);
  return true;
}

void RealTimeHost::FormShown(ui::TForm& form) {
  // Also called when a shown window changes its state: only the show counts.
  if (&form != JVDownloadForm || downloadShownAt_) return;
  // The optional is also the "is shown" flag: it stays set until FormHidden adds the span and
  // clears it.
  downloadShownAt_ = NowSeconds();
  ++downloadShows;
}

void RealTimeHost::FormHidden(ui::TForm& form) {
  if (&form != JVDownloadForm || !downloadShownAt_) return;
  downloadSeconds += NowSeconds() - *downloadShownAt_;
  downloadShownAt_.reset();
}

void RealTimeHost::RunInRealTime(bool on) {
  // Read before the flag changes, so it comes from the clock that ran until now. Switched on at
  // tick 1600 and off 2.5 s later, it reads 4100, and SetTime lets the headless clock go on from
  // there.
  const std::uint32_t now = TickCount();
  realTime_ = on;
  base_ = now;
  start_ = NowSeconds();
  SetTime(now);
}

std::unique_ptr<sys::test::TempDir> MakeFeed(const feed::WorldOptions& options) {
  const feed::World world = feed::BuildWorld(options);
  auto dir = std::make_unique<sys::test::TempDir>();
  std::string error;
  if (!feed::WriteFeed(world, dir->Path(), error)) return nullptr;
  if (!sys::WriteWholeFile(dir->Path() + "/service.ini", "StatusSteps=1\r\n")) return nullptr;
  return dir;
}

CountingService::CountingService(const std::string& feedDir, Clock clock)
    : LocalDataService(feedDir, std::move(clock)), feedDir_(feedDir) {}

int CountingService::JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
                            int& downloadCount, std::string& lastFileTimestamp) {
  // Noted before the open, so that JVRead finds its request at the back of the list. A request
  // that yields no file is never pointed at by requestOf_.
  requests_.push_back({dataSpec, false, ""});
  fileStarts_ = true;
  return LocalDataService::JVOpen(dataSpec, fromTime, option, readCount, downloadCount, lastFileTimestamp);
}

int CountingService::JVRTOpen(const std::string& dataSpec, const std::string& key) {
  // Cuts trailing spaces from the key. For a key of spaces alone find_last_not_of gives npos, npos
  // + 1 is 0, and the prefix is empty.
  requests_.push_back({dataSpec, true, key.substr(0, key.find_last_not_of(' ') + 1)});
  fileStarts_ = true;
  return LocalDataService::JVRTOpen(dataSpec, key);
}

int CountingService::JVRead(std::vector<char>& buffer, int size, std::string& fileName) {
  const int result = LocalDataService::JVRead(buffer, size, fileName);
  if (result == sys::kJVNoData) fileStarts_ = true;  // between files
  // Only a positive result is a record, and it is the record's length in bytes; other results are
  // passed on uncounted.
  if (result <= 0) return result;
  ++records;
  bytes += result;
  // Both tests are needed: the flag catches the same file name served again after a new open or a
  // skip, the name catches a change of file that came without a signal.
  if (fileStarts_ || fileName != lastFile_) {
    fileStarts_ = false;
    lastFile_ = fileName;
    const Request& request = requests_.back();
    if (!request.realtime) {
      read.emplace_back(feedDir_ + "/stored/" + request.spec + "/" + fileName, 0);
    } else {
      // Only the name is known here; FindRealtimePaths later replaces it with the path, and until
      // then this entry cannot be opened for the copy.
      read.emplace_back(fileName, 0);
      ++realtimeFiles;
    }
    // Grows in step with read: entry i of both belongs to the same file.
    requestOf_.push_back(requests_.size() - 1);
  }
  // Records of 100 and 50 bytes from one file leave an entry of 150, the length of the part read
  // from its start.
  read.back().second += result;
  return result;
}

int CountingService::JVSkip() {
  fileStarts_ = true;
  return LocalDataService::JVSkip();
}

// Empties requests_ as well, so an open must come before the next JVRead, which looks at the last
// request. That open also sets fileStarts_.
void CountingService::Clear() {
  records = bytes = 0;
  read.clear();
  realtimeFiles = 0;
  requests_.clear();
  requestOf_.clear();
  lastFile_.clear();
}

// Meant to run once after the reads: a second run would look for the paths as if they were names.
// After a false return the entries before the missing one already hold paths.
bool CountingService::FindRealtimePaths() {
  // The service serves a request's files in the order of this listing, so
  // each name is looked for after the file found before it.
  std::vector<sys::FeedFile> files;
  // requests_.size() is the index of no request, so the first realtime file forces a listing.
  size_t listed = requests_.size(), next = 0;
  for (size_t i = 0; i < read.size(); ++i) {
    const Request& request = requests_[requestOf_[i]];
    if (!request.realtime) continue;
    if (requestOf_[i] != listed) {
      listed = requestOf_[i];
      files = sys::ListRealtimeFiles(feedDir_, request.spec, request.keyPrefix);
      next = 0;
    }
    const auto found = std::find_if(files.begin() + static_cast<std::ptrdiff_t>(next), files.end(),
                                    [&](const sys::FeedFile& file) { return file.name == read[i].first; });
    if (found == files.end()) return false;
    read[i].first = found->path;
    // Searching on from here gives two files of the same name in one listing their own paths.
    next = static_cast<size_t>(found - files.begin()) + 1;
  }
  return true;
}

Program::Program() {
  ResetProgramState();
  ui::Init(host);
  sys::CreateJVLink = [] { return std::make_unique<sys::StandInDataService>(); };
  ui::testing::ModalScript script;
  // The title window is answered by moving the headless clock 1600 ms on, so no real time is
  // spent.
  script.Then("TTitleForm", [](ui::TForm&) { ui::testing::AdvanceTime(1600); });
  if (!StartProgram(lock)) return;
  ui::Application->MainForm()->Show();
  ui::Application->ProcessMessages();
  // The welcome box stands beside the main window; it is closed by its button.
  CloseWelcome();
  ui::Application->ProcessMessages();
  // An answer still pending means the title window never came up, and the start does not count.
  started = script.Pending() == 0;
}

// The body runs before the members are destroyed, so the host is still alive while the user
// interface shuts down.
Program::~Program() { ui::Shutdown(); }

Program& TheProgram() {
  // A start that failed is not tried again; callers look at started.
  static Program program;
  return program;
}

std::string RunMinimalSetup(const ClockTime& moment) {
  Program& program = TheProgram();
  StartClockAt(moment);
  RemoveFolder(JraDataDir);
  if (!sys::ForceDirectories(JraDataDir)) return "the store folder could not be made";
  JVSetupLevel = 0;
  ui::testing::ModalScript script;
  script.Press("TJVSetupForm", "SaishouBtn");
  script.Press("TKakuninForm", "HaiBtn");
  script.Press("TPrintForm", "TojiruBtn");  // what to mind during the set-up
  script.Press("TPrintForm", "TojiruBtn");  // completed
  sync();  // the import starts with no dirty pages to write back
  program.host.RunInRealTime(true);
  std::string failure;
  try {
    RunJVSetup();
  } catch (const ui::UnansweredModal& e) {
    // Caught here so that real time is switched off below on this path too.
    failure = e.what();
  }
  program.host.RunInRealTime(false);
  // Having no exception is not enough: each scripted window must have come up and the level must
  // have reached 4.
  if (failure.empty() && (script.Pending() != 0 || JVSetupLevel != 4)) failure = "the set-up did not complete";
  return failure;
}

std::vector<std::pair<std::string, std::uint64_t>> FilesUnder(const std::string& folder) {
  std::vector<std::pair<std::string, std::uint64_t>> files;
  const std::filesystem::path root = sys::ToNativePath(folder);
  // Throws when folder does not exist, as no error code is passed. The order of the files is
  // whatever the directory walk gives.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.emplace_back(entry.path().lexically_relative(root).string(), entry.file_size());
  return files;
}

std::optional<double> TimedCopy(const std::vector<std::pair<std::string, std::uint64_t>>& sources,
                                const std::vector<std::pair<std::string, std::uint64_t>>& targets,
                                const std::string& folder) {
  // Stands before the start time, so writing back older pages is not charged to the copy. The time
  // ends with the last write, without a closing sync.
  sync();
  const double start = NowSeconds();
  if (!CopyRecords(sources, targets, folder)) return std::nullopt;
  return NowSeconds() - start;
}

void ReportImport(benchmark::State& state, const ImportFigures& figures) {
  if (figures.importSeconds == 0) return;
  const double n = static_cast<double>(state.iterations());
  const double mb = figures.bytes / 1e6;
  state.counters["records"] = static_cast<double>(figures.records);
  state.counters["MB"] = mb;
  // Records are those of one iteration while the seconds are summed over n: 1000 records, 4
  // iterations and 2 s give 2000 records/s.
  state.counters["records/s"] = figures.records * n / figures.importSeconds;
  state.counters["MB/s"] = mb * n / figures.importSeconds;
  state.counters["copy_MB/s"] = mb * n / figures.copySeconds;
  // Both sums cover the same bytes, so size and iterations cancel out: 1 s of copying against 4 s
  // of import gives 0.25.
  state.counters["ratio"] = figures.copySeconds / figures.importSeconds;
}

void ReportStore(benchmark::State& state, const std::vector<std::pair<std::string, std::uint64_t>>& files) {
  // Race index files, by their folders under JraData.
  auto isRaceIndex = [](const std::string& relPath) {
    // The names without a leading slash also match at the very start of a relative path, or as the
    // end of a longer folder name; /UMSE/ matches only below another folder.
    for (const char* folder : {"/UMSE/", "KSSE/", "CHSE/", "BNSE/", "BRSE/", "HNSE1/", "HNSE2/"})
      if (relPath.find(folder) != std::string::npos) return true;
    return false;
  };
  std::uint64_t bytes = 0;
  for (const auto& file : files) bytes += file.second;
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["index_files"] =
      static_cast<double>(std::count_if(files.begin(), files.end(), [&](const auto& file) { return isRaceIndex(file.first); }));
  state.counters["store_MB"] = bytes / 1e6;
}

void RemoveFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(sys::ToNativePath(folder), ignored);
}

void SetAside(const std::string& folder, const std::string& trash) {
  namespace fs = std::filesystem;
  const fs::path from = sys::ToNativePath(folder);
  std::error_code error;
  if (!fs::exists(from, error)) return;
  std::uintmax_t size = 0;
  for (fs::recursive_directory_iterator it(from, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file(error)) size += it->file_size(error);
  const fs::path to = sys::ToNativePath(trash);
  // Gives each folder moved its own name in trash; renaming onto an earlier, filled one would
  // fail.
  static int moved = 0;
  // create_directories returns false when trash is already there, so its result is dropped and the
  // error code decides. A failed space reports a huge number, hence the last test. A folder of 300
  // MB needs more than 600 MB free.
  if (!error && fs::create_directories(to, error), !error && fs::space(to, error).available > 2 * size && !error) {
    // A rename works only within one file system; across two it fails and the folder is removed
    // below.
    fs::rename(from, to / std::to_string(++moved), error);
    if (!error) return;
  }
  RemoveFolder(folder);
}

namespace {

// The default world's years of races: TAVRIN_BENCH_YEARS when it is 1..20, else 2.
int WorldYears() {
  const char* text = std::getenv("TAVRIN_BENCH_YEARS");
  // atoi gives 0 for text that is no number, which falls outside the range and so selects the
  // default like an unset variable.
  const int years = text ? std::atoi(text) : 0;
  return years >= 1 && years <= 20 ? years : feed::WorldOptions{}.years;
}

// Seconds on the monotonic clock when the default world's store was written.
double& StoreWrittenAt() {
  static double at = 0;
  return at;
}

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void NoteStoreWritten() { StoreWrittenAt() = MonotonicSeconds(); }

void WaitUntilStoreSettles() {
  // A little more than the program's own wait before it trusts a stamp.
  const double wait = StoreWrittenAt() + 2.2 - MonotonicSeconds();
  // A store written at 100.0 s and asked about at 100.5 s is waited on for 1.7 s; an older one
  // gives a negative wait and no pause.
  if (wait > 0) usleep(static_cast<useconds_t>(wait * 1e6));
}

const std::string& DefaultWorldFeed() {
  // Static like the path below it, so the folder's owner lives on after the lambda has returned. A
  // failure is kept as an empty path and not tried again.
  static std::unique_ptr<sys::test::TempDir> dir;
  static const std::string feedDir = [] {
    feed::WorldOptions options;
    options.today = *feed::ParseDate("20261210");
    options.years = WorldYears();
    dir = MakeFeed(options);
    return dir ? dir->Path() : std::string();
  }();
  return feedDir;
}

const std::string& DefaultWorldStore() {
  static std::unique_ptr<sys::test::TempDir> dir;
  static const std::string storeDir = [] {
    const std::string& feedDir = DefaultWorldFeed();
    // Starts the program before JraDataDir is noted, so that the folder put back at the end is the
    // started program's.
    if (feedDir.empty() || !TheProgram().started) return std::string();
    dir = std::make_unique<sys::test::TempDir>();
    const std::string programDir = JraDataDir;
    const auto programStamps = ImportStamp;
    JraDataDir = dir->Path("JraData");
    ImportStamp.fill("00000000000000");
    // Unlike the folder and the stamps, the service, JVOpenOption and JVRealtimeSpec are not put
    // back; a case that needs others sets its own.
    JVLinkObj = std::make_unique<sys::LocalDataService>(feedDir, [] { return std::string("20991231235959"); });
    bool done = JVLinkObj->JVInit("Tavrin1.97") == 0 && sys::ForceDirectories(JraDataDir);
    if (done) {
      JVOpenOption = 4;
      JVRealtimeSpec = "DIFNRACE";
      done = StartJVRun();
    }
    if (done) {
      ImportStep step = RunJVSlice();
      while (step.outcome == ImportOutcome::kGoOn) {
        // No window timer drives the import here, so the headless clock is moved 1 ms by hand
        // between slices.
        TheProgram().host.Advance(1);
        step = RunJVSlice();
      }
      done = step.outcome == ImportOutcome::kDone;
    }
    // Taken before JraDataDir is put back, as it still names the new store here.
    const std::string store = done ? JraDataDir : std::string();
    StoreWrittenAt() = MonotonicSeconds();
    JraDataDir = programDir;
    ImportStamp = programStamps;
    return store;
  }();
  return storeDir;
}

// before_ is filled before the body changes the global. Nested objects must end in reverse order,
// as scopes do, or the wrong folder comes back.
OnStoreFolder::OnStoreFolder(const std::string& folder) : before_(JraDataDir) { JraDataDir = folder; }

OnStoreFolder::~OnStoreFolder() { JraDataDir = before_; }

void StartCaseAfresh() {
  // The resets come before the linking and loading calls, as a reset after them could undo what
  // they set up.
  ResetRaceCardSubsystem();
  ResetPredictionSubsystem();
  ResetFileMemory();  // a fresh program holds nothing of the store's files
  // What the start does after its resets.
  LinkSubsystems();
  LoadYosouIndex();
  LoadYosouSettings();
}

// folder_ is built first, so the reloading in the body already sees the default store. When that
// store failed, JraDataDir is empty, so a case asks Ready() before it goes on.
OnDefaultStore::OnDefaultStore() : folder_(DefaultWorldStore()) {
  StartCaseAfresh();
  Clock = [] { return ClockTime{2026, 12, 10, 12, 0, 0, 0}; };
  // Follows the change of Clock, so that the stamp is taken from the fixed noon.
  UpdateNowStamp();
  WaitUntilStoreSettles();
}

// Runs before folder_ is destroyed, so JraDataDir still names the default store during the reset.
OnDefaultStore::~OnDefaultStore() { ResetDateGlobals(); }

}  // namespace tavrin::bench
