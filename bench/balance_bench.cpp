// BM_Balance/year: the balance of a year with tickets on every settled race
// of the default world: each of the eight breakdowns as the balance tab
// computes it (months, jockey, trainer, sire, dam's sire, sire's sire,
// racecourses, bet type). Counters:
// seconds per year and the races with tickets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "betting/shuushi_breakdown.h"
#include "core/folders.h"
#include "core/settings.h"
#include "prediction/kaime_payout.h"
#include "prediction/kaime_payout_rows.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

// Ticket files of every settled race of year under YosouDir; their number.
std::int64_t WriteTickets(const std::string& year) {
  using V = std::vector<std::int32_t>;
  const std::vector<std::string> tickets = {
      "101",
      MakeKaimeTanFuku(KaimeBet::kTansho, 1), "2", "○",
      MakeKaimeBox(KaimeBet::kUmaren, {1, 2, 3, 4}), "1", "○",
      MakeKaimeWheel(KaimeBet::kWide, kKaimeNagashi, 2, {1, 3, 5, 7}), "1", "◎",
      MakeKaimeFutsuu(KaimeBet::kWakuren, {1, 2}), "3", "○",
      MakeKaimeFormation(KaimeBet::kSanrentan, {V{1, 2}, V{1, 2, 3, 4}, V{3, 4, 5, 6}}), "1", "○",
      MakeKaimeBox(KaimeBet::kSanrenpuku, {1, 2, 3, 4, 5}), "1", "○",
  };
  const std::string folder = YosouDir + "/" + year + "/NK";
  sys::ForceDirectories(folder);
  std::int64_t races = 0;
  const std::string hrFolder = JraDataDir + "/" + year + "/HR";
  for (const std::string& name : sys::ListFiles(hrFolder, "HR*.dat")) {
    const std::string file = sys::ReadWholeFile(hrFolder + "/" + name).value_or("");
    for (std::size_t at = 0; at + HR::kLength <= file.size(); at += HR::kLength) {
      const std::string key(FieldText(std::string_view(file).substr(at, HR::kLength), HR::RaceKey));
      if (!sys::WriteLines(folder + "/NK" + key.substr(0, 10) + key.substr(14, 2) + ".dat", tickets)) return 0;
      ++races;
    }
  }
  return races;
}

void BM_Balance(benchmark::State& state) {
  OnDefaultStore store;
  sys::test::TempDir yosou;
  const std::string before = YosouDir;
  YosouDir = yosou.Path("Yosou");
  const std::string year = std::string(kRaceDay).substr(0, 4);
  const std::int64_t races = store.Ready() ? WriteTickets(year) : 0;
  if (races == 0) {
    YosouDir = before;
    state.SkipWithError("the store or the tickets could not be set up");
    return;
  }
  std::int64_t years = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = NowSeconds();
    ShuushiLastHiduke = "00000000";
    ClearShuushiSubjects();  // a year the tab has not broken down yet
    for (std::uint8_t kind = 0; kind <= 7; ++kind) benchmark::DoNotOptimize(CalcShuushiSummary(kind, year));
    seconds += NowSeconds() - start;
    ++years;
  }
  YosouDir = before;
  state.counters["s/year"] = seconds / static_cast<double>(years);
  state.counters["races"] = static_cast<double>(races);
  state.SetItemsProcessed(years);
}

BENCHMARK(BM_Balance)->Name("BM_Balance/year")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
