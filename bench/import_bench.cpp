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
// same folders, as the import made. Both start with no dirty pages (sync).
//
// Arguments: weeks of race days (0 = the default world, two years) and
// votes (HyousuuOpt: 0 as set up by default, 1 also stores the vote counts).
// Each world is generated once, untimed. Counters: records and MB the
// service handed out, records/s and MB/s of the import over them, copy_MB/s
// of the baseline over the same bytes, ratio = import speed / copy speed;
// files (index_files of them race index files) and store_MB of the store
// made.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/program_state.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/jv_download_form.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/instance.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

double NowSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The headless host, whose clock runs in real time while the download window
// is up: between ticks the window's timer waits as on the desktop.
class RealTimeHost : public ui::HeadlessHost {
 public:
  std::uint32_t TickCount() override {
    if (!realTime_) return HeadlessHost::TickCount();
    return base_ + static_cast<std::uint32_t>((NowSeconds() - start_) * 1000);
  }
  bool WaitForInput(std::optional<std::uint32_t> timeoutMs) override {
    const auto& modal = ui::Screen->ModalForms();
    if (!realTime_ || !timeoutMs || modal.empty() || modal.back() != JVDownloadForm)
      return HeadlessHost::WaitForInput(timeoutMs);
    const timespec wait{static_cast<time_t>(*timeoutMs / 1000), static_cast<long>(*timeoutMs % 1000) * 1000000L};
    nanosleep(&wait, nullptr);
    return true;
  }
  void RunInRealTime(bool on) {
    const std::uint32_t now = TickCount();
    realTime_ = on;
    base_ = now;
    start_ = NowSeconds();
    SetTime(now);
  }

 private:
  bool realTime_ = false;
  std::uint32_t base_ = 0;
  double start_ = 0;
};

// The feed folder of a generated world; null when it cannot be written.
std::unique_ptr<sys::test::TempDir> MakeFeed(int weeks) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = weeks;
  const feed::World world = feed::BuildWorld(options);
  auto dir = std::make_unique<sys::test::TempDir>();
  std::string error;
  if (!feed::WriteFeed(world, dir->Path(), error)) return nullptr;
  if (!sys::WriteWholeFile(dir->Path() + "/service.ini", "StatusSteps=1\r\n")) return nullptr;
  return dir;
}

// What the service hands out: records, bytes, and the bytes of each file.
class CountingService : public sys::LocalDataService {
 public:
  CountingService(const std::string& feedDir, Clock clock) : LocalDataService(feedDir, std::move(clock)), feedDir_(feedDir) {}

  int JVOpen(const std::string& dataSpec, const std::string& fromTime, int option, int& readCount,
             int& downloadCount, std::string& lastFileTimestamp) override {
    spec_ = dataSpec;
    lastFile_.clear();
    return LocalDataService::JVOpen(dataSpec, fromTime, option, readCount, downloadCount, lastFileTimestamp);
  }
  int JVRead(std::vector<char>& buffer, int size, std::string& fileName) override {
    const int result = LocalDataService::JVRead(buffer, size, fileName);
    if (result > 0) {
      ++records;
      bytes += result;
      if (fileName != lastFile_) {
        lastFile_ = fileName;
        read.emplace_back(feedDir_ + "/stored/" + spec_ + "/" + fileName, 0);
      }
      read.back().second += result;
    }
    return result;
  }
  void Clear() {
    records = bytes = 0;
    read.clear();
    lastFile_.clear();
  }

  std::uint64_t records = 0, bytes = 0;
  std::vector<std::pair<std::string, std::uint64_t>> read;  // file, bytes from its start

 private:
  std::string feedDir_;
  std::string spec_;
  std::string lastFile_;  // the file of the last record handed out
};

// The program, started once on a fresh program folder.
struct Program {
  sys::test::TempDir home;
  sys::test::ScopedEnv homeEnv{"TAVRIN_HOME", home.Path().c_str()};
  sys::test::ScopedEnv lockEnv{"TAVRIN_LOCK_DIR", home.Path().c_str()};
  RealTimeHost host;
  sys::InstanceLock lock;
  bool started = false;

  Program() {
    ResetProgramState();
    ui::Init(host);
    sys::CreateJVLink = [] { return std::make_unique<sys::StandInDataService>(); };
    ui::testing::ModalScript script;
    script.Then("TTitleForm", [](ui::TForm&) { ui::testing::AdvanceTime(1600); });
    script.Press("TPrintForm", "TojiruBtn");  // welcome
    if (!StartProgram(lock)) return;
    ui::Application->MainForm()->Show();
    ui::Application->ProcessMessages();
    started = script.Pending() == 0;
  }
  ~Program() { ui::Shutdown(); }
};

Program& TheProgram() {
  static Program program;
  return program;
}

// Relative path and size of every file under folder.
std::vector<std::pair<std::string, std::uint64_t>> FilesUnder(const std::string& folder) {
  std::vector<std::pair<std::string, std::uint64_t>> files;
  const std::filesystem::path root = sys::ToNativePath(folder);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.emplace_back(entry.path().lexically_relative(root).string(), entry.file_size());
  return files;
}

// Reads the bytes of sources (file, bytes from its start) and writes them
// into files of the targets' sizes under folder, from the first source again
// when they run out. False on a file error or when there are no sources.
bool CopyRecords(const std::vector<std::pair<std::string, std::uint64_t>>& sources,
                 const std::vector<std::pair<std::string, std::uint64_t>>& targets, const std::string& folder) {
  auto source = sources.begin();
  std::string pending;
  size_t pendingAt = 0;
  bool wrapped = false;
  for (const auto& [relPath, size] : targets) {
    const std::string path = folder + "/" + relPath;
    const std::string parent = path.substr(0, path.find_last_of('/'));
    if (!sys::DirectoryExists(parent) && !sys::ForceDirectories(parent)) return false;
    sys::ByteFile out;
    if (!out.Open(path, sys::ByteFile::Mode::kCreate)) return false;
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

// True for a race index file, by its path under JraData.
bool IsRaceIndexFile(const std::string& relPath) {
  for (const char* folder : {"/UMSE/", "KSSE/", "CHSE/", "BNSE/", "BRSE/", "HNSE1/", "HNSE2/"})
    if (relPath.find(folder) != std::string::npos) return true;
  return false;
}

void RemoveFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(sys::ToNativePath(folder), ignored);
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
  double importSeconds = 0, copySeconds = 0;
  std::uint64_t records = 0, bytes = 0, stored = 0;
  for (auto _ : state) {
    RemoveFolder(JraDataDir);
    RemoveFolder(copyFolder);
    counts.Clear();
    ImportStamp.fill("00000000000000");
    JVSetupLevel = 95;
    JVRealtimeSpec = "YSCHTOKUBLDNHOSNDIFNRACE";
    JVRealtimeKey.clear();
    JVOpenOption = 4;
    JVDownloadMode = 1;
    JVMinShowMs = 0;  // the finished window closes at once

    sync();  // both timed parts start with no dirty pages to write back
    program.host.RunInRealTime(true);
    const double start = NowSeconds();
    int result = 0;
    std::string failure;
    try {
      result = JVDownloadForm->ShowModal();
    } catch (const ui::UnansweredModal& e) {
      failure = e.what();
    }
    const double imported = NowSeconds() - start;
    program.host.RunInRealTime(false);
    if (result != 1) {
      state.SkipWithError(failure.empty() ? "the import did not finish" : failure.c_str());
      break;
    }

    const auto targets = FilesUnder(JraDataDir);
    sync();
    const double copyStart = NowSeconds();
    if (!CopyRecords(counts.read, targets, copyFolder)) {
      state.SkipWithError("the copy failed");
      break;
    }
    const double copied = NowSeconds() - copyStart;
    state.SetIterationTime(imported);
    importSeconds += imported;
    copySeconds += copied;
    records = counts.records;
    bytes = counts.bytes;
    stored = 0;
    for (const auto& target : targets) stored += target.second;
    state.counters["files"] = static_cast<double>(targets.size());
    state.counters["index_files"] = static_cast<double>(std::count_if(
        targets.begin(), targets.end(), [](const auto& target) { return IsRaceIndexFile(target.first); }));
  }
  HyousuuOpt = 0;
  RemoveFolder(JraDataDir);
  RemoveFolder(copyFolder);
  if (importSeconds == 0) return;
  const double n = static_cast<double>(state.iterations());
  state.counters["records"] = static_cast<double>(records);
  state.counters["MB"] = bytes / 1e6;
  state.counters["store_MB"] = stored / 1e6;
  state.counters["records/s"] = records * n / importSeconds;
  state.counters["MB/s"] = bytes / 1e6 * n / importSeconds;
  state.counters["copy_MB/s"] = bytes / 1e6 * n / copySeconds;
  state.counters["ratio"] = copySeconds / importSeconds;
}

BENCHMARK(BM_SetUpImport)
    ->ArgNames({"weeks", "votes"})
    ->ArgsProduct({{4, 0}, {0, 1}})
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin
