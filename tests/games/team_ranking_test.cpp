// The ranking of a game's teams: what each team's members earn over the
// period, the order and shared ranks under both rules, the status line and
// when the award is refused.
#include "games/team_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/team_record.h"
#include "tests/games/game_fixture.h"

namespace tavrin {
namespace {

using test_games::PutMember;
using test_games::RaceKey;
using test_games::Run;
using test_games::StoreRace;
using test_games::StoreRunner;

// Teams named by letter, numbered "000" on, each record from recs.
RankingGame Game(const std::vector<std::string>& recs, const std::string& rule, bool uma, bool kishu, bool chou) {
  RankingGame game;
  game.teamFile = "120\r\n";
  for (std::size_t i = 0; i < recs.size(); ++i) {
    game.teamFile += recs[i];
    game.names.push_back(std::string(1, static_cast<char>('A' + i)));
    game.numbers.push_back(recs[i].substr(0, 3));
  }
  game.rule = rule;
  game.uma = uma;
  game.kishu = kishu;
  game.chou = chou;
  game.start = "20261101";
  game.end = "20261130";
  return game;
}

std::string Figures(const TeamScore& t) {
  return t.name + " " + std::to_string(t.figures.starts) + "/" + std::to_string(t.figures.wins) + "/" +
         std::to_string(t.figures.prize);
}
std::vector<std::string> Figures(const Ranking& r) {
  std::vector<std::string> out;
  for (const TeamScore& t : r.teams) out.push_back(Figures(t));
  return out;
}

using RankingTest = GameTest;

TEST_F(RankingTest, EachTeamCountsWhatItsCountedMembersEarnedInThePeriod) {
  const std::string x = "2023104512";
  // A day before the period, counted by nobody.
  StoreRace(RaceKey("20261025"));
  StoreRunner({RaceKey("20261025"), 1, x, "アカイウマ", "01", 90000, 0, "01126", "01061"});
  // Day 1: X wins for jockey 01126 and trainer 01061 (prize 1000 + 200); a
  // result not final yet counts for nobody.
  StoreRace(RaceKey("20261101"));
  StoreRace(RaceKey("20261101", "05", "02"));
  StoreRunner({RaceKey("20261101"), 1, x, "アカイウマ", "01", 1000, 200, "01126", "01061"});
  StoreRunner({RaceKey("20261101", "05", "02"), 1, x, "アカイウマ", "01", 5000, 0, "01126", "01061", "0", '4'});
  // Day 2: X scratched (no start, its prize only), the jockey's fall on
  // another horse a start; N, entered before the store knew it, second.
  StoreRace(RaceKey("20261108"));
  StoreRunner({RaceKey("20261108"), 1, x, "アカイウマ", "00", 7, 0, "09998", "09999", "1"});
  StoreRunner({RaceKey("20261108"), 2, "2024100009", "シンウマ", "02", 400, 0, "01126", "09999", "4"});
  StoreRunner({RaceKey("20261108"), 3, "2024100010", "シンウマ", "03", 300, 0, "09998", "09999"});

  std::string a = EmptyTeamRecord("000"), b = EmptyTeamRecord("001"), c = EmptyTeamRecord("002"),
              d = EmptyTeamRecord("003");
  PutMember(a, kUmaBlock, 1, "アカイウマ", x, "牡");
  PutMember(a, kKishuBlock, 1, "イマガワ", "01126");
  PutMember(b, kUmaBlock, 1, "アカイウマ", x, "牡");
  PutMember(b, kUmaBlock, 2, "アカイウマ", x, "牡");  // listed twice: counted once
  PutMember(b, kChouBlock, 1, "ウメザワ", "01061");
  PutMember(c, kUmaBlock, 1, "シンウマ", "2024", "？");  // both horses of that name and year run as it
  const struct {
    const char* name;
    bool uma, kishu, chou;
    std::vector<std::string> ranking;  // under the wins rule
  } cases[] = {
      {"horses only", true, false, false, {"A 1/1/1207", "B 1/1/1207", "D 0/0/0", "C 2/0/700"}},
      {"horses and jockeys", true, true, false, {"A 3/2/2807", "B 1/1/1207", "D 0/0/0", "C 2/0/700"}},
      {"all three", true, true, true, {"B 2/2/2407", "A 3/2/2807", "D 0/0/0", "C 2/0/700"}},
      {"trainers only", false, false, true, {"B 1/1/1200", "A 0/0/0", "C 0/0/0", "D 0/0/0"}},
  };
  for (const auto& k : cases) {
    const Ranking r = RankTeams(Game({a, b, c, d}, "2", k.uma, k.kishu, k.chou));
    EXPECT_EQ(Figures(r), k.ranking) << k.name;
    EXPECT_EQ(r.last, "20261108") << k.name;
    EXPECT_EQ(RankingStatus(r, "20261101"), "2026年11月08日までの成績を集計済み");
  }
  // The days are walked once for all teams: the progress names each once.
  std::vector<std::string> days;
  EXPECT_FALSE(RankTeams(Game({a, b, c, d}, "1", true, true, true), [&](const std::string& day) {
                 days.push_back(day);
               }).faults.Any());
  EXPECT_EQ(days, (std::vector<std::string>{"20261101", "20261108"}));
  // A listed team whose record is missing counts nothing and is named.
  RankingGame game = Game({a, b}, "2", true, false, false);
  game.names.push_back("Z");
  game.numbers.push_back("009");
  const Ranking r = RankTeams(game);
  EXPECT_EQ(Figures(r).back(), "Z 0/0/0");
  EXPECT_EQ(r.missing, std::vector<std::string>{"Z"});
}

TEST_F(RankingTest, NoRaceDayInThePeriodGivesZerosAndTheNoDataLine) {
  std::string a = EmptyTeamRecord("000");
  PutMember(a, kUmaBlock, 1, "アカイウマ", "2023104512", "牡");
  RankingGame game = Game({a}, "1", true, false, false);
  game.start = game.end = "20261212";  // after today
  const Ranking r = RankTeams(game);
  EXPECT_EQ(Figures(r), std::vector<std::string>{"A 0/0/0"});
  EXPECT_EQ(RankingStatus(r, game.start), "集計期間内の成績データがありません");
  EXPECT_EQ(AwardRefusal(r.teams), (std::vector<std::string>{"勝ち鞍数・総賞金が、ゼロですので", "優勝チームを決定できません。"}));
}

// Teams whose horses ran so that their figures are (starts, wins, prize),
// all on one day.
class RankingOrderTest : public GameTest {
 protected:
  struct Fig {
    int starts, wins;
    std::int64_t prize;
  };
  // tag tells apart the horses of several calls in one test.
  static RankingGame Teams(const std::vector<Fig>& figs, const std::string& rule, int tag = 0) {
    std::vector<std::string> recs;
    int race = 0;
    for (std::size_t i = 0; i < figs.size(); ++i) {
      const std::string id = "20231000" + std::to_string(10 + i);
      const std::string name = "ウマ" + std::string(1, static_cast<char>('A' + i)) + std::to_string(tag);
      for (int j = 0; j < figs[i].starts; ++j) {
        const std::string n = std::to_string(++race);
        const std::string key = RaceKey(tag < 10 ? "2026110" + std::to_string(tag + 1) : "20261120", "05",
                                        std::string(2 - n.size(), '0') + n);
        StoreRace(key);
        StoreRunner({key, 1, id, name, j < figs[i].wins ? "01" : "02", j == 0 ? figs[i].prize : 0});
      }
      std::string rec = EmptyTeamRecord("00" + std::to_string(i));
      PutMember(rec, kUmaBlock, 1, name, id, "牡");
      recs.push_back(rec);
    }
    return Game(recs, rule, true, false, false);
  }
  static std::vector<std::string> Rows(const Ranking& r) {
    std::vector<std::string> rows;
    for (const auto& row : RankingRows(r.teams)) rows.push_back(row[0] + "|" + row[1] + "|" + row[2] + "|" + row[3] + "|" + row[4]);
    return rows;
  }
};

TEST_F(RankingOrderTest, TeamsAreOrderedByTheRuleAndTiesShareTheirRank) {
  // Prizes in hundreds of yen: 900 shows as 9.0 (10,000 yen), 300 as 3.0.
  const std::vector<Fig> five = {{5, 1, 300}, {4, 2, 300}, {3, 2, 300}, {3, 2, 300}, {1, 0, 900}};
  const RankingGame game = Teams(five, "1");
  const struct {
    const char* rule;
    std::vector<std::string> rows;
  } cases[] = {
      {"1",  // prize, then wins, then fewer starts; C and D equal in all three keep their list order
       {"　  １位|　E|      1|      0|          9.0", "　  ２位|　C|      3|      2|          3.0",
        "　  ２位|　D|      3|      2|          3.0", "　  ４位|　B|      4|      2|          3.0",
        "　  ５位|　A|      5|      1|          3.0"}},
      {"2",  // wins, then fewer starts, then prize
       {"　  １位|　C|      3|      2|          3.0", "　  １位|　D|      3|      2|          3.0",
        "　  ３位|　B|      4|      2|          3.0", "　  ４位|　A|      5|      1|          3.0",
        "　  ５位|　E|      1|      0|          9.0"}},
      {"3",  // favourites: by wins too
       {"　  １位|　C|      3|      2|          3.0", "　  １位|　D|      3|      2|          3.0",
        "　  ３位|　B|      4|      2|          3.0", "　  ４位|　A|      5|      1|          3.0",
        "　  ５位|　E|      1|      0|          9.0"}},
  };
  for (const auto& c : cases) {
    RankingGame g = game;
    g.rule = c.rule;
    EXPECT_EQ(Rows(RankTeams(g)), c.rows) << c.rule;
  }
}

TEST_F(RankingOrderTest, TheAwardGoesOnlyToASingleTeamWithWinsOrPrize) {
  const struct {
    const char* name;
    std::vector<Fig> figs;
    const char* rule;
    std::vector<std::string> rows;
    const char* refusal;  // first line, "" for the award
  } cases[] = {
      {"two teams equal at the top, wins rule",
       {{5, 2, 300}, {5, 2, 300}, {4, 1, 900}},
       "2",
       {"　  １位|　A|      5|      2|          3.0", "　  １位|　B|      5|      2|          3.0", "　  ３位|　C|      4|      1|          9.0"},
       "優勝チームが２チーム以上ありますので"},
      {"equal prize, more wins first", {{3, 1, 300}, {3, 2, 300}}, "1", {"　  １位|　B|      3|      2|          3.0", "　  ２位|　A|      3|      1|          3.0"}, ""},
      {"equal prize and wins, fewer starts first", {{4, 2, 300}, {3, 2, 300}}, "1", {"　  １位|　B|      3|      2|          3.0", "　  ２位|　A|      4|      2|          3.0"}, ""},
      {"a single team with a win", {{1, 1, 0}}, "2", {"　  １位|　A|      1|      1|            0"}, ""},
      {"prize without a win", {{1, 0, 5}, {0, 0, 0}}, "1", {"　  １位|　A|      1|      0|          0.1", "　  ２位|　B|      0|      0|            0"}, ""},
      {"no wins and no prize", {{2, 0, 0}, {0, 0, 0}}, "1", {"　  １位|　B|      0|      0|            0", "　  ２位|　A|      2|      0|            0"}, "勝ち鞍数・総賞金が、ゼロですので"},
  };
  int tag = 0;
  for (const auto& c : cases) {
    const Ranking r = RankTeams(Teams(c.figs, c.rule, ++tag));
    EXPECT_EQ(Rows(r), c.rows) << c.name;
    const std::vector<std::string> refusal = AwardRefusal(r.teams);
    EXPECT_EQ(refusal.empty() ? "" : refusal.front(), std::string(c.refusal)) << c.name;
  }
}

TEST(RankTexts, RightAlignedInFourBytes) {
  EXPECT_EQ(RankText(1), "　  １位");
  EXPECT_EQ(RankText(9), "　  ９位");
  EXPECT_EQ(RankText(12), "　  12位");
  EXPECT_EQ(RankText(100), "　 100位");
  EXPECT_EQ(RankText(1000), "　1000位");
}

}  // namespace
}  // namespace tavrin
