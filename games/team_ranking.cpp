/*
 * Ranks teams by turning their entries around: each horse, jockey or trainer key is mapped to the
 * teams holding it, so each day's results are fetched once however many teams there are. RankTeams
 * fills these maps from the team file, walks the race days of the period, adds each matching
 * runner to its teams' figures and sorts last. RankingRows and AwardRefusal expect that sorted
 * list and compare neighbours, while RankingStatus reads the last day walked.
 */
#include "games/team_ranking.h"

#include <algorithm>
#include <unordered_map>

#include "core/dates.h"
#include "core/text_routines.h"
#include "games/day_results.h"
#include "games/game_files.h"
#include "games/game_state.h"
#include "games/team_record.h"
#include "store/race_day_search.h"

namespace tavrin {
namespace {

// Each member key to the teams (by list position) that hold it, each team
// once.
using KeyTeams = std::unordered_map<std::string, std::vector<std::size_t>>;

// Teams must be noted in ascending order: only the last position is compared, which is enough to
// keep a member entered twice in one team from scoring twice.
void Note(KeyTeams& keys, const std::string& key, std::size_t team) {
  std::vector<std::size_t>& teams = keys[key];
  if (teams.empty() || teams.back() != team) teams.push_back(team);
}

bool BlankCode(const std::string& code) { return code.find_first_not_of(' ') == std::string::npos; }

bool Equal(const MemberFigures& a, const MemberFigures& b) {
  return a.starts == b.starts && a.wins == b.wins && a.prize == b.prize;
}

}  // namespace

RankingGame LoadedRankingGame(std::string teamFile) {
  RankingGame game;
  game.teamFile = std::move(teamFile);
  const std::size_t count = static_cast<std::size_t>(std::max(TeamCount, 0));
  // Each copy stops at the shorter of TeamCount and the list itself, so a count beyond the list
  // reads nothing past its end.
  game.names.assign(TeamNames.begin(), TeamNames.begin() + static_cast<std::ptrdiff_t>(std::min(count, TeamNames.size())));
  game.numbers.assign(TeamNumbers.begin(),
                      TeamNumbers.begin() + static_cast<std::ptrdiff_t>(std::min(count, TeamNumbers.size())));
  game.rule = GameRule;
  game.uma = GUmaFlag == "1";
  game.kishu = GKishuFlag == "1";
  game.chou = GChouFlag == "1";
  game.start = GKikanStart;
  game.end = GKikanEnd;
  return game;
}

Ranking RankTeams(const RankingGame& game, const std::function<void(const std::string& day)>& progress) {
  Ranking ranking;
  KeyTeams uma, kishu, chou;
  for (std::size_t k = 0; k < game.names.size(); ++k) {
    // Pushed before the record is looked up, so a team without a record still has its place and
    // teams[k] matches position k in the maps.
    ranking.teams.push_back({game.names[k], {}});
    const std::string number = k < game.numbers.size() ? game.numbers[k] : "";
    const std::int32_t at = TeamRecordOffset(game.teamFile, number);
    if (at == kTeamRecordMissing) {
      ranking.missing.push_back(game.names[k]);
      continue;
    }
    const TeamRecord team =
        ParseTeamRecord(std::string_view(game.teamFile).substr(static_cast<std::size_t>(at), kTeamRecordSize));
    if (game.uma) {
      for (const MemberEntry& e : team.uma) {
        // The key is the stored name with its padding plus the first four characters of the code,
        // and has to equal r.Uma() byte for byte.
        if (!IsBlankMember(e)) Note(uma, e.name + e.code.substr(0, 4), k);
      }
    }
    if (game.kishu) {
      for (const MemberEntry& e : team.kishu) {
        if (!BlankCode(e.code)) Note(kishu, e.code, k);
      }
    }
    if (game.chou) {
      for (const MemberEntry& e : team.chou) {
        if (!BlankCode(e.code)) Note(chou, e.code, k);
      }
    }
  }
  const std::int32_t last = ValInt(game.end);
  // The search moves on from the day it is given, so it begins one day early to let a race day on
  // the start date count.
  std::string day = DateMinusDays(game.start, 1);
  std::string key;
  const auto count = [&](const KeyTeams& keys, std::string_view member, const DayResult& r) {
    if (keys.empty()) return;
    key.assign(member);
    const auto it = keys.find(key);
    if (it == keys.end()) return;
    for (std::size_t k : it->second) AddPeriodRace(ranking.teams[k].figures, r);
  };
  for (;;) {
    const std::string next = FindNextRaceDay(day, "", "", false, ranking.faults);
    // Leaving before day is moved on keeps ranking.last at the last day counted.
    if (next.empty() || ValInt(next) > last) break;
    if (progress) progress(next);
    for (const DayResult& r : DayResults(next, ranking.faults)) {
      count(uma, r.Uma(), r);
      count(kishu, r.Kishu(), r);
      count(chou, r.Chou(), r);
    }
    day = next;
  }
  ranking.last = day;
  const bool byPrize = game.rule == "1";
  // Sorting has to wait until counting is done, since the maps refer to teams by list position.
  // Under rule "1", with prize and wins equal, 5 starts rank above 8.
  std::stable_sort(ranking.teams.begin(), ranking.teams.end(), [byPrize](const TeamScore& a, const TeamScore& b) {
    const MemberFigures& x = a.figures;
    const MemberFigures& y = b.figures;
    if (byPrize) {
      if (x.prize != y.prize) return x.prize > y.prize;
      if (x.wins != y.wins) return x.wins > y.wins;
      return x.starts < y.starts;
    }
    if (x.wins != y.wins) return x.wins > y.wins;
    if (x.starts != y.starts) return x.starts < y.starts;
    return x.prize > y.prize;
  });
  return ranking;
}

std::string RankText(std::int32_t i) {
  // A full-width digit takes two bytes, so 3 and 12 both get two spaces in front.
  std::string n = i < 10 ? ToZenkaku(std::to_string(i)) : std::to_string(i);
  if (n.size() < 4) n = std::string(4 - n.size(), ' ') + n;
  return "　" + n + "位";
}

std::vector<std::array<std::string, 5>> RankingRows(const std::vector<TeamScore>& teams) {
  std::vector<std::array<std::string, 5>> rows;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const MemberFigures& f = teams[i].figures;
    std::string rank = RankText(static_cast<std::int32_t>(i + 1));
    // The text above is reused while i keeps counting, so a tie for second gives 1, 2, 2, 4.
    if (i > 0 && Equal(f, teams[i - 1].figures)) rank = rows.back()[0];
    rows.push_back({rank, "　" + teams[i].name, RosterCount(f.starts, 7), RosterCount(f.wins, 7), RosterPrize(f.prize, 13)});
  }
  return rows;
}

std::string RankingStatus(const Ranking& ranking, const std::string& start) {
  if (ranking.last.empty() || ValInt(ranking.last) < ValInt(start)) return "集計期間内の成績データがありません";
  const std::string& d = ranking.last;
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日までの成績を集計済み";
}

std::vector<std::string> AwardRefusal(const std::vector<TeamScore>& teams) {
  if (teams.empty() || (teams[0].figures.wins == 0 && teams[0].figures.prize == 0))
    return {"勝ち鞍数・総賞金が、ゼロですので", "優勝チームを決定できません。"};
  // The list is sorted, so a tie for the top shows in the first two teams alone.
  if (teams.size() >= 2 && Equal(teams[0].figures, teams[1].figures))
    return {"優勝チームが２チーム以上ありますので", "表彰式はおこなえません。"};
  return {};
}

}  // namespace tavrin
