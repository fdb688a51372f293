// BM_OldFormatExport/day: the old-format archives of the busiest race day
// of the default world's store (TAVRIN_BENCH_YEARS years; the listed day of
// the newest year with the most runners), every kind switched on, the day
// taken as the newest of its run, written into a temporary folder (an
// archive of an earlier iteration replaced without a question). cold: the
// store's files read afresh; warm: with the run's files, and what they
// told of each horse, kept from the first making. Counter: seconds per day.
// BM_OldFormatExport/year: the command "全ての日のデータを生成" over the
// newest year's race days (every row of the window's grid), every kind
// switched on, into a new temporary folder; counters: seconds per year, the
// days and archives, and the split of the time between building the
// members ("build_s": the rest of the time) and packing them ("pack_s": the
// same members packed again from memory the way the export packs them).
// BM_OldFormatExport/copy: the archives that run wrote, copied the way the
// export writes a file (a temporary file, flushed, renamed over the target). Seconds per year, both on the
// wall clock: the flushes wait for the disk.
// BM_OldFormatExport/pack: the members of that run's archives packed in
// memory by our -lh5- packer (zlib6:0), and deflated by zlib at level 6
// (zlib6:1), the yardstick of the same kind of work. Counters: member MB/s,
// seconds per year, packed bytes per member byte.
// BM_Masshou/year: the deleted-horses archive of the newest year, its 31
// birth years of horse files scanned. Counter: seconds per year.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/archiver.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/wait.h"
#include "exchange/old_jravan_commands_logic.h"
#include "exchange/old_jravan_day.h"
#include "exchange/old_jravan_days.h"
#include "exchange/windows/old_jravan_form.h"
#include "exchange/old_jravan_masshou.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_run_files.h"
#include "exchange/old_jravan_uma_record.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_day_lines.h"
#include "store/race_day_paths.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/atomic_file.h"
#include "sys/fs.h"
#include "sys/lh5_encoder.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

// The day of the newest year's list with the most runner records, and its
// venue count.
struct BusiestDay {
  std::string date;
  std::uint8_t venues = 0;
  std::uint64_t runners = 0;
};

BusiestDay FindBusiestDay() {
  BusiestDay busiest;
  const std::string year = std::string(kRaceDay).substr(0, 4);
  for (const std::string& line : sys::ReadLines(RAListFilePath(year)).value_or(std::vector<std::string>{})) {
    if (line.size() < 8) continue;
    const std::string date = line.substr(0, 8);
    const std::uint64_t runners = sys::FileSize(DayFilePath(JraDataDir, "SE", date, "01")).value_or(0) / SE::kLength;
    if (runners <= busiest.runners) continue;
    std::uint8_t venues = 0;
    for (std::size_t at = 12; at + 28 <= line.size(); at += 28) {
      if (line.substr(at, 28).find_first_not_of(' ') != std::string::npos) ++venues;
    }
    busiest = {date, venues, runners};
  }
  return busiest;
}

// The export's settings and archiver for the life of a case.
class ExportSetting {
 public:
  ExportSetting() {
    folder_ = OJHozonDir;
    OJHozonDir = out_.Path();
    OJDataDw = OJDataS3 = OJDataS6 = OJDataKK = OJDataCC = OJDataTT = OJDataM1 = 1;
    OldJravanOverwriteAll = true;
    if (!ArcFile) {
      ArcFile = std::make_unique<sys::TArchiveFile>();
      ownArchiver_ = true;
    }
  }
  ~ExportSetting() {
    OJHozonDir = folder_;
    OJDataM1 = 0;
    OldJravanOverwriteAll = false;
    if (ownArchiver_) ArcFile.reset();
  }

 private:
  sys::test::TempDir out_;
  std::string folder_;
  bool ownArchiver_ = false;
};

void RunDay(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  const BusiestDay day = FindBusiestDay();
  if (day.date.empty()) {
    state.SkipWithError("no race day listed");
    return;
  }
  ExportSetting setting;
  ForgetStoreContents();
  OldJravanRunFiles kept;
  const OldJravanDayRequest request{day.date, day.venues, '0', true, true};
  std::size_t lines = 0;
  if (warm) lines = GenerateOldJravanDay(kept, request).lines.size();
  std::int64_t days = 0;
  for (auto _ : state) {
    OldJravanLocalRaceKeys.clear();
    if (warm) {
      lines = GenerateOldJravanDay(kept, request).lines.size();
    } else {
      OldJravanRunFiles files;
      lines = GenerateOldJravanDay(files, request).lines.size();
    }
    ++days;
  }
  state.counters["s/day"] =
      benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["runners"] = static_cast<double>(day.runners);
  state.counters["archives"] = static_cast<double>(lines);
  state.SetLabel(day.date);
}

void BM_OldFormatExportCold(benchmark::State& state) { RunDay(state, false); }
void BM_OldFormatExportWarm(benchmark::State& state) { RunDay(state, true); }

void BM_MasshouYear(benchmark::State& state) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  ExportSetting setting;
  const std::string year = std::string(kRaceDay).substr(0, 4);
  std::int64_t years = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    StoreFaults faults;
    lines = GenerateMasshouArchive(year, faults).size();
    ++years;
  }
  state.counters["s/year"] =
      benchmark::Counter(static_cast<double>(years), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["lines"] = static_cast<double>(lines);
  state.SetLabel(year);
}

// The window and the program as "全て" needs them, without windows: the
// generator on one file cache for the run, every question answered yes,
// and the busy window up for the whole run as the window keeps it.
class BenchHost : public OldJravanCommandHost {
 public:
  std::vector<std::string> Years() override { return {}; }
  OldJravanYearDays ShowYear(std::int32_t) override { return {}; }
  std::string DayKinds(const std::string&) override { return {}; }
  OldJravanDayOutcome Generate(const OldJravanDayRequest& request) override {
    ++days;
    return GenerateOldJravanDay(files_, request);
  }
  std::vector<std::string> Masshou(const std::string& year, StoreFaults& faults) override {
    return GenerateMasshouArchive(year, faults);
  }
  void Message(const std::vector<std::string>&) override {}
  bool AskYesNo(const std::vector<std::string>&) override { return true; }
  std::int32_t AskGap(const std::vector<std::string>&) override { return 1; }
  void ArchiverMissing() override {}
  void BeginRun() override { BeginWait(kOldJravanBusy); }
  void EndRun() override { EndWait(); }
  void RunAndTellFaults(const std::function<StoreFaults()>& run) override { (void)run(); }
  void Progress(const std::string&) override {}
  void ShowResult() override {}
  void SaveSettings() override {}
  void FocusClose() override {}
  std::int64_t days = 0;

 private:
  OldJravanRunFiles files_;
};

// The window's rows of year: the header, then one row a shown line.
std::vector<OldJravanGridRow> YearRows(const std::string& year) {
  std::vector<OldJravanGridRow> rows(1);
  for (const std::string& line : LoadOldJravanDays(year).shown) {
    const auto cells = OldJravanDayCells(line);
    rows.push_back({cells[0], cells[1], {cells[3], cells[4], cells[5]}});
  }
  return rows;
}

// The folder of the last year's export, kept for the copy.
sys::test::TempDir& YearOutput() {
  static sys::test::TempDir folder;
  return folder;
}

// Exports year into the kept folder (emptied first); the days made.
std::int64_t ExportYear(const std::string& year) {
  for (const std::string& name : sys::ListFiles(YearOutput().Path())) sys::DeleteFile(YearOutput().Path() + "/" + name);
  const std::string folder = OJHozonDir;
  OJHozonDir = YearOutput().Path();
  OldJravanLocalRaceKeys.clear();
  BenchHost host;
  const std::vector<OldJravanGridRow> rows = YearRows(year);
  GenerateOldJravanRows(host, rows, year, static_cast<std::int32_t>(rows.size()) - 1, 1);
  OJHozonDir = folder;
  return host.days;
}

// The members of every archive of folder, in archive order: each archive's
// name and its members' names and bytes.
struct ArchiveMembers {
  std::string archive;
  std::vector<std::string> names;
  std::vector<std::string> bytes;
};

std::vector<ArchiveMembers> MembersOf(const std::string& folder) {
  sys::test::TempDir work;
  std::vector<ArchiveMembers> all;
  for (const std::string& name : sys::ListFiles(folder)) {
    sys::TArchiveFile archive;
    archive.FileName = folder + "/" + name;
    ArchiveMembers members{name, {}, {}};
    sys::ArcEntryInfo info;
    if (!archive.CheckArchive() || !archive.OpenArchive()) continue;
    for (int found = archive.FindFirst(info); found == 0; found = archive.FindNext(info)) {
      members.names.push_back(info.FileName);
    }
    archive.CloseArchive();
    const std::string out = work.Path(name);
    if (!sys::ForceDirectories(out) || !archive.ExtractMembers(out, members.names)) continue;
    for (const std::string& member : members.names) {
      members.bytes.push_back(sys::ReadWholeFile(out + "/" + member).value_or(""));
    }
    all.push_back(std::move(members));
  }
  return all;
}

// Packs archives' members from memory as the export packs them, into
// folder; false when an archive could not be written.
bool PackFromMemory(const std::vector<ArchiveMembers>& archives, const std::string& folder) {
  for (const ArchiveMembers& members : archives) {
    std::vector<sys::ArcMemberData> data;
    for (std::size_t i = 0; i < members.names.size(); ++i) data.push_back({members.names[i], members.bytes[i], 0});
    sys::TArchiveFile again;
    again.FileName = folder + "/" + members.archive;
    again.ArchiverType = sys::atLha;
    if (!again.PackData(data)) return false;
  }
  return true;
}

// Seconds spent packing the members of every archive of folder again, as
// the export packs them (into another folder).
double PackSeconds(const std::string& folder) {
  const std::vector<ArchiveMembers> archives = MembersOf(folder);
  sys::test::TempDir packed;
  const double start = NowSeconds();
  PackFromMemory(archives, packed.Path());
  return NowSeconds() - start;
}

void BM_OldFormatExportYear(benchmark::State& state) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  ExportSetting setting;
  ForgetStoreContents();
  const std::string year = std::string(kRaceDay).substr(0, 4);
  std::int64_t years = 0;
  std::int64_t days = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = NowSeconds();
    days = ExportYear(year);
    seconds += NowSeconds() - start;
    ++years;
  }
  state.counters["s/year"] =
      benchmark::Counter(static_cast<double>(years), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["days"] = static_cast<double>(days);
  state.counters["archives"] = static_cast<double>(sys::ListFiles(YearOutput().Path()).size());
  const double pack = PackSeconds(YearOutput().Path());
  state.counters["pack_s"] = pack;
  if (years > 0) state.counters["build_s"] = seconds / static_cast<double>(years) - pack;
  state.SetLabel(year);
}

void BM_OldFormatExportCopy(benchmark::State& state) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  const std::string year = std::string(kRaceDay).substr(0, 4);
  if (sys::ListFiles(YearOutput().Path()).empty()) {
    ExportSetting setting;
    ExportYear(year);
  }
  std::vector<std::pair<std::string, std::string>> archives;
  std::uint64_t bytes = 0;
  for (const std::string& name : sys::ListFiles(YearOutput().Path())) {
    archives.emplace_back(name, sys::ReadWholeFile(YearOutput().Path() + "/" + name).value_or(""));
    bytes += archives.back().second.size();
  }
  sys::test::TempDir copies;
  std::int64_t years = 0;
  for (auto _ : state) {
    for (const auto& [name, contents] : archives) {
      const std::string source = sys::ReadWholeFile(YearOutput().Path() + "/" + name).value_or("");
      sys::AtomicFile file;
      if (!file.Open(copies.Path() + "/" + name) || !file.Write(source) || !file.Commit()) {
        state.SkipWithError("a copy failed");
        return;
      }
    }
    ++years;
  }
  state.counters["s/year"] =
      benchmark::Counter(static_cast<double>(years), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["archives"] = static_cast<double>(archives.size());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetLabel(year);
}

// The members of the year's archives (the year exported when no case did
// yet), kept for the packing cases.
const std::vector<ArchiveMembers>& YearMembers() {
  static const std::vector<ArchiveMembers> members = [] {
    if (sys::ListFiles(YearOutput().Path()).empty()) {
      ExportSetting setting;
      ExportYear(std::string(kRaceDay).substr(0, 4));
    }
    return MembersOf(YearOutput().Path());
  }();
  return members;
}

// Arg 0: our -lh5- packer on each member; arg 1: zlib's deflate at level 6
// on the same bytes, the yardstick of the same kind of work. In memory.
void BM_OldFormatExportPack(benchmark::State& state) {
  const bool zlib = state.range(0) == 1;
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("no default world");
    return;
  }
  std::vector<std::string_view> members;
  std::uint64_t bytes = 0;
  for (const ArchiveMembers& archive : YearMembers()) {
    for (const std::string& member : archive.bytes) {
      members.push_back(member);
      bytes += member.size();
    }
  }
  if (bytes == 0) {
    state.SkipWithError("no members");
    return;
  }
  std::vector<Bytef> buffer;
  std::uint64_t packed = 0;
  double seconds = 0;
  for (auto _ : state) {
    packed = 0;
    const double start = NowSeconds();
    for (const std::string_view member : members) {
      if (zlib) {
        uLongf size = compressBound(static_cast<uLong>(member.size()));
        buffer.resize(size);
        compress2(buffer.data(), &size, reinterpret_cast<const Bytef*>(member.data()), static_cast<uLong>(member.size()),
                  6);
        packed += size;
      } else {
        packed += sys::Lh5Compress(member).size();
      }
    }
    seconds += NowSeconds() - start;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["MB/s"] = static_cast<double>(bytes) * runs / seconds / 1e6;
  state.counters["s/year"] = seconds / runs;
  state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(bytes);
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.SetLabel(zlib ? "zlib deflate level 6" : "lh5");
}

}  // namespace

BENCHMARK(BM_OldFormatExportPack)
    ->Name("BM_OldFormatExport/pack")
    ->ArgName("zlib6")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatExportYear)
    ->Name("BM_OldFormatExport/year")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatExportCopy)->Name("BM_OldFormatExport/copy")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatExportCold)->Name("BM_OldFormatExport/day/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatExportWarm)->Name("BM_OldFormatExport/day/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasshouYear)->Name("BM_Masshou/year")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
