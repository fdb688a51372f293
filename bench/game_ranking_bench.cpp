// BM_GameRanking/year: the ranking of a game of 1000 teams over the year up
// to the default world's Thursday (TAVRIN_BENCH_YEARS years of store), all
// member kinds counted: each team 27 horses, 10 jockeys and 7 trainers drawn
// from the year's runners, so that members are shared among many teams.
// Every race day of the year is walked once for all teams; then the teams
// are sorted and the grid's rows made. warm (BM_GameRanking/year): the race
// days' results kept, as after a roster of the same period; cold: read
// afresh. Counter: seconds per ranking.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "bench/card_harness.h"
#include "bench/import_harness.h"
#include "bench/team_harness.h"
#include "core/folders.h"
#include "games/day_results.h"
#include "games/team_ranking.h"
#include "games/team_record.h"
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
constexpr int kTeams = 1000;

struct Horse {
  std::string name, id;
};

// A game of kTeams teams drawn from the period's runners; empty when the
// store has too few.
RankingGame ThousandTeams() {
  std::vector<Horse> horses;
  std::set<std::string> seen;
  std::set<std::string> kishuSet, chouSet;
  for (const std::string year : {"2025", "2026"}) {
    for (const std::string& file : sys::ListFiles(JraDataDir + "/" + year + "/SE", "SE*.dat")) {
      const std::string day = file.substr(2, 8);
      if (day < kStart || day > kEnd) continue;
      const std::string se = sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", day, "01")).value_or("");
      for (std::size_t at = 0; at + SE::kLength <= se.size(); at += SE::kLength) {
        const std::string_view r = std::string_view(se).substr(at, SE::kLength);
        const std::string id(FieldText(r, SE::KettoNum));
        if (seen.insert(id).second) horses.push_back({std::string(FieldText(r, SE::Bamei)), id});
        kishuSet.insert(std::string(FieldText(r, SE::KisyuCode)));
        chouSet.insert(std::string(FieldText(r, SE::ChokyosiCode)));
      }
    }
  }
  const std::vector<std::string> kishu(kishuSet.begin(), kishuSet.end()), chou(chouSet.begin(), chouSet.end());
  RankingGame game;
  if (horses.size() < 27 || kishu.size() < 10 || chou.size() < 7) return game;
  game.teamFile = "120\r\n";
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::size_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 8) % n);
  };
  for (int k = 0; k < kTeams; ++k) {
    const std::string number = std::to_string(1000 + k).substr(1);
    std::string rec = EmptyTeamRecord(number);
    for (int i = 1; i <= 27; ++i) {
      const Horse& h = horses[next(horses.size())];
      PutTeamMember(rec, kUmaBlock, i, h.name, h.id, "牡");
    }
    for (int i = 1; i <= 10; ++i) PutTeamMember(rec, kKishuBlock, i, "キシュ", kishu[next(kishu.size())], "");
    for (int i = 1; i <= 7; ++i) PutTeamMember(rec, kChouBlock, i, "チョウ", chou[next(chou.size())], "");
    game.teamFile += rec;
    game.names.push_back("チーム" + number);
    game.numbers.push_back(number);
  }
  game.rule = "1";
  game.uma = game.kishu = game.chou = true;
  game.start = kStart;
  game.end = kEnd;
  return game;
}

void Run(benchmark::State& state, bool warm) {
  OnDefaultStore store;
  if (!store.Ready()) {
    state.SkipWithError("the default world's store could not be set up");
    return;
  }
  const RankingGame game = ThousandTeams();
  if (game.names.empty()) {
    state.SkipWithError(("too few runners in the store " + JraDataDir).c_str());
    return;
  }
  const auto forget = [] {
    ForgetStoreContents();
    ClearDayResults();
  };
  forget();
  if (warm) benchmark::DoNotOptimize(RankTeams(game).last);
  std::int64_t rankings = 0, starts = 0;
  for (auto _ : state) {
    if (!warm) forget();
    const Ranking ranking = RankTeams(game);
    const auto rows = RankingRows(ranking.teams);
    benchmark::DoNotOptimize(rows.front()[4]);
    starts = ranking.teams.front().figures.starts;
    ++rankings;
  }
  state.counters["s/ranking"] = benchmark::Counter(static_cast<double>(rankings),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["top_starts"] = static_cast<double>(starts);
  forget();
}

void BM_GameRankingWarm(benchmark::State& state) { Run(state, true); }
void BM_GameRankingCold(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(BM_GameRankingWarm)->Name("BM_GameRanking/year")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameRankingCold)->Name("BM_GameRanking/year/cold")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
