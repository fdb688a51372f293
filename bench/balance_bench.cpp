// BM_Balance: the balance of a year with tickets on every settled race of
// the default world: each of the eight breakdowns as the balance tab
// computes it (months, jockey, trainer, sire, dam's sire, sire's sire,
// racecourses, bet type). year (cold): a year the tab has not broken down
// since the program started, nothing of it kept; warm: the same year again
// after a new ticket was saved to one race. Counters: seconds per year and
// the races with tickets. The tickets stand still for a moment after they
// are written, as a user's have, before anything is timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "betting/shuushi_figures.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "prediction/kaime_payout.h"
#include "prediction/kaime_payout_rows.h"
#include "prediction/settled_tickets.h"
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
      if (!sys::WriteLines(folder + "/NK" + RaceKey(key).FileKey() + ".dat", tickets)) return 0;
      ++races;
    }
  }
  return races;
}

// The eight breakdowns of year; the seconds they took.
double BreakDown(const std::string& year) {
  const double start = NowSeconds();
  ShuushiLastHiduke = "00000000";
  for (std::uint8_t kind = 0; kind <= 7; ++kind) {
    StoreFaults damage;
    benchmark::DoNotOptimize(CalcShuushiSummary(kind, year, damage));
  }
  return NowSeconds() - start;
}

// The default world's store with tickets on every settled race of its year
// in a ticket folder of its own while it lives.
class OnTickets {
 public:
  OnTickets() : before_(YosouDir) {
    YosouDir = yosou_.Path("Yosou");
    races_ = store_.Ready() ? WriteTickets(Year()) : 0;
    // A user's tickets were saved long before the balance is asked for:
    // the program trusts their stamps only after a moment.
    if (races_ > 0) usleep(2'200'000);
  }
  ~OnTickets() { YosouDir = before_; }
  static std::string Year() { return std::string(kRaceDay).substr(0, 4); }
  std::int64_t Races() const { return races_; }

 private:
  OnDefaultStore store_;
  sys::test::TempDir yosou_;
  std::string before_;
  std::int64_t races_ = 0;
};

void Report(benchmark::State& state, double seconds, std::int64_t years, std::int64_t races) {
  if (years == 0) return;
  state.counters["s/year"] = seconds / static_cast<double>(years);
  state.counters["races"] = static_cast<double>(races);
  state.SetItemsProcessed(years);
}

void BM_Balance(benchmark::State& state) {
  OnTickets tickets;
  if (tickets.Races() == 0) {
    state.SkipWithError("the store or the tickets could not be set up");
    return;
  }
  std::int64_t years = 0;
  double seconds = 0;
  for (auto _ : state) {
    ClearShuushiSubjects();  // a year the tab has not broken down yet
    ForgetSettledTickets();
    seconds += BreakDown(OnTickets::Year());
    ++years;
  }
  Report(state, seconds, years, tickets.Races());
}

void BM_BalanceWarm(benchmark::State& state) {
  OnTickets tickets;
  if (tickets.Races() == 0) {
    state.SkipWithError("the store or the tickets could not be set up");
    return;
  }
  const std::string year = OnTickets::Year();
  const std::string folder = YosouDir + "/" + year + "/NK";
  const std::vector<std::string> names = sys::ListFiles(folder, "NK*.dat");
  BreakDown(year);
  std::int64_t years = 0;
  double seconds = 0;
  for (auto _ : state) {
    // One more ticket on a race, as the ticket window saves it.
    state.PauseTiming();
    const std::string path = folder + "/" + names[static_cast<std::size_t>(years) % names.size()];
    std::vector<std::string> lines = sys::ReadLines(path).value_or(std::vector<std::string>{});
    lines.insert(lines.end(), {MakeKaimeTanFuku(KaimeBet::kFukusho, 3), "1", "○"});
    sys::WriteLines(path, lines);
    state.ResumeTiming();
    seconds += BreakDown(year);
    ++years;
  }
  Report(state, seconds, years, tickets.Races());
}

BENCHMARK(BM_Balance)->Name("BM_Balance/year")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceWarm)->Name("BM_Balance/warm")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
