// The ranking of a game's teams over its scoring period: each team's starts,
// wins and prize earned by its counted members (horses, jockeys, trainers as
// the game's flags say) in the central races whose final results are
// stored, the teams then ordered by the game's rule. A plain function over
// the team file's bytes and the store; the ranking window fills its grid
// from what it returns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/team_roster.h"
#include "store/store_faults.h"

namespace tavrin {

struct TeamScore {
  std::string name;
  MemberFigures figures;
};

// What the ranking needs of the loaded game.
struct RankingGame {
  std::string teamFile;  // the bytes of the game's team file
  std::vector<std::string> names, numbers;  // the teams in list order
  std::string rule = "1";
  bool uma = true, kishu = false, chou = false;
  std::string start, end;  // yyyymmdd
};

struct Ranking {
  std::vector<TeamScore> teams;  // in ranking order
  // The last race day walked; the day before the period's start when no
  // race day of the period was walked.
  std::string last;
  // Teams of the list whose record the team file does not hold (counted
  // with no members).
  std::vector<std::string> missing;
  // The damaged runner files of the period (their whole races counted)
  // and the race files the walk over its days could not read (their days
  // counted nothing), for the ranking window to tell once.
  StoreFaults faults;
};

// The loaded game as the ranking takes it: the bytes of its team file, and
// its teams (TeamNames and TeamNumbers up to TeamCount), rule, member-kind
// flags and period from the game state.
RankingGame LoadedRankingGame(std::string teamFile);

// Counts every team over the period, reading each race day once for all
// teams, and orders them: under rule "1" by prize, then wins (both
// descending), then starts (ascending); under any other rule by wins, then
// starts, then prize. Teams equal in all three keep their list order.
// progress is called with each race day before it is read.
[[nodiscard]] Ranking RankTeams(const RankingGame& game,
                                const std::function<void(const std::string& day)>& progress = {});

// The grid rows of a ranking: rank, "　" + name, starts and wins in 7
// characters, prize in 13 (units of 10,000 yen with one decimal). A team
// equal in all three figures to the one above shares its rank text.
std::vector<std::array<std::string, 5>> RankingRows(const std::vector<TeamScore>& teams);

// The rank text of row i (from 1): "　", i right-aligned in four bytes
// (a full-width digit below 10), "位".
std::string RankText(std::int32_t i);

// The status line after a ranking of the period starting at start.
std::string RankingStatus(const Ranking& ranking, const std::string& start);

// Why no award can be given for the ranked teams: the two message lines,
// or none when the top team is the single winner.
std::vector<std::string> AwardRefusal(const std::vector<TeamScore>& teams);

}  // namespace tavrin
