// BM_OldFormatExport/day: the old-format archives of the busiest race day
// of the default world's store (TAVRIN_BENCH_YEARS years; the listed day of
// the newest year with the most runners), every kind switched on, the day
// taken as the newest of its run, written into a temporary folder (an
// archive of an earlier iteration replaced without a question). cold: the
// store's files read afresh; warm: with the files kept from the first
// making. Counter: seconds per day.
// BM_Masshou/year: the deleted-horses archive of the newest year, its 31
// birth years of horse files scanned. Counter: seconds per year.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "core/archiver.h"
#include "core/folders.h"
#include "core/settings.h"
#include "exchange/old_jravan_day.h"
#include "exchange/old_jravan_masshou.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_uma_record.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_day_lines.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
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
  StoreFileCache kept;
  const OldJravanDayRequest request{day.date, day.venues, '0', true, true};
  std::size_t lines = 0;
  if (warm) lines = GenerateOldJravanDay(kept, request).lines.size();
  std::int64_t days = 0;
  for (auto _ : state) {
    OldJravanLocalRaceKeys.clear();
    if (warm) {
      lines = GenerateOldJravanDay(kept, request).lines.size();
    } else {
      StoreFileCache files;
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
    lines = GenerateMasshouArchive(year).size();
    ++years;
  }
  state.counters["s/year"] =
      benchmark::Counter(static_cast<double>(years), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["lines"] = static_cast<double>(lines);
  state.SetLabel(year);
}

}  // namespace

BENCHMARK(BM_OldFormatExportCold)->Name("BM_OldFormatExport/day/cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OldFormatExportWarm)->Name("BM_OldFormatExport/day/warm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MasshouYear)->Name("BM_Masshou/year")->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
