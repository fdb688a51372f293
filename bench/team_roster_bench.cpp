// BM_TeamRoster/year: the game page's roster of a full team (27 horses, 5
// stallions, 10 jockeys, 7 trainers) of the default world's store
// (TAVRIN_BENCH_YEARS years) under the total-prize rule over the year up to
// the world's Thursday: every race day of the year looked at, the members'
// starts, wins and prize, ages and entered marks, and the grid cells.
// warm (BM_TeamRoster/year): redrawn as on every change of the page, the
// race days' results kept; cold: the results and race days read afresh.
// Counter: seconds per roster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "bench/team_harness.h"
#include "core/dates.h"
#include "core/folders.h"
#include "games/day_results.h"
#include "games/team_record.h"
#include "games/team_roster.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin::bench {
namespace {

constexpr char kStart[] = "20251211";
constexpr char kEnd[] = "20261210";

constexpr auto Put = PutTeamMember;

// A full team of the members that ran most in the period's last days: the
// horses of the newest results, the busiest jockeys and trainers, and five
// stallions of the breeding-horse files. Empty when the store has too few.
std::string FullTeam() {
  std::string rec = EmptyTeamRecord("000");
  std::vector<std::string> days;
  for (const std::string year : {"2025", "2026"}) {
    for (const std::string& file : sys::ListFiles(JraDataDir + "/" + year + "/SE", "SE*.dat")) {
      const std::string day = file.substr(2, 8);
      if (day >= kStart && day <= kEnd) days.push_back(day);
    }
  }
  std::sort(days.rbegin(), days.rend());
  std::vector<std::string> horseIds;
  std::map<std::string, int> jockeys, trainers;
  int horses = 0;
  for (const std::string& day : days) {
    const std::string se = sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", day, "01")).value_or("");
    for (std::size_t at = 0; at + SE::kLength <= se.size(); at += SE::kLength) {
      const std::string_view r = std::string_view(se).substr(at, SE::kLength);
      ++jockeys[std::string(FieldText(r, SE::KisyuCode))];
      ++trainers[std::string(FieldText(r, SE::ChokyosiCode))];
      const std::string id(FieldText(r, SE::KettoNum));
      if (horses < 27 && std::find(horseIds.begin(), horseIds.end(), id) == horseIds.end()) {
        horseIds.push_back(id);
        const std::string_view sex = FieldText(r, SE::SexCD);
        Put(rec, kUmaBlock, ++horses, FieldText(r, SE::Bamei), id, sex == "2" ? "牝" : sex == "3" ? "ｾﾝ" : "牡");
      }
    }
  }
  const auto busiest = [](const std::map<std::string, int>& counts, std::size_t n) {
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [code, count] : counts) order.emplace_back(-count, code);
    std::sort(order.begin(), order.end());
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < order.size() && i < n; ++i) codes.push_back(order[i].second);
    return codes;
  };
  const std::vector<std::string> kishu = busiest(jockeys, 10), chou = busiest(trainers, 7);
  if (horses < 27 || kishu.size() < 10 || chou.size() < 7) return "";
  for (int i = 0; i < 10; ++i) Put(rec, kKishuBlock, i + 1, "キシュ", kishu[static_cast<std::size_t>(i)], "");
  for (int i = 0; i < 7; ++i) Put(rec, kChouBlock, i + 1, "チョウ", chou[static_cast<std::size_t>(i)], "");
  int stallions = 0;
  for (const std::string& file : sys::ListFiles(JraDataDir + "/HN", "HN1*.dat")) {
    const std::string hn = sys::ReadWholeFile(JraDataDir + "/HN/" + file).value_or("");
    for (std::size_t at = 0; at + HN::kLength <= hn.size() && stallions < 5; at += HN::kLength) {
      const std::string_view r = std::string_view(hn).substr(at, HN::kLength);
      Put(rec, kShubobaBlock, ++stallions, FieldText(r, HN::Bamei), FieldText(r, HN::HansyokuNum), "");
    }
  }
  return rec;
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the default world's store could not be set up");
    return;
  }
  const std::string team = FullTeam();
  if (team.empty()) {
    state.SkipWithError(("no full team in the store " + JraDataDir).c_str());
    return;
  }
  const auto forget = [] {
    ForgetStoreContents();
    ClearDayResults();
  };
  forget();
  if (warm) benchmark::DoNotOptimize(ComputeTeamRoster(team, "1", kStart, kEnd).uma);
  std::int64_t rosters = 0, starts = 0;
  for (auto _ : state) {
    if (!warm) forget();
    const TeamRoster roster = ComputeTeamRoster(team, "1", kStart, kEnd);
    const RosterCells cells = RosterGridCells(roster);
    benchmark::DoNotOptimize(cells.uma[0][3]);
    starts = 0;
    for (const MemberFigures& f : roster.uma) starts += f.starts;
    ++rosters;
  }
  state.counters["s/roster"] = benchmark::Counter(static_cast<double>(rosters),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["horse_starts"] = static_cast<double>(starts);
  forget();
}

void BM_TeamRosterWarm(benchmark::State& state) { Run(state, true); }
void BM_TeamRosterCold(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_TeamRosterWarm)->Name("BM_TeamRoster/year")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamRosterCold)->Name("BM_TeamRoster/year/cold")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
