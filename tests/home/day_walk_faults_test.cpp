// The walks over race days (the game's ranking and roster, the watch
// list's coming runners, the analysis) name a race file they cannot read
// with its day and go on over the other days: an emptied race file once
// made its day no race day without a word (a game's figures short, a
// watched horse's coming run gone), and a FIFO or a link to /dev/zero in
// its place ended the walk there (an analysis showed the days before it as
// its whole result). The store is written as the tests' stores are
// (unknown to the catalogue, as one made before it) or settled in the
// catalogue as the writer leaves it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/bunseki_engine.h"
#include "analysis/bunseki_store.h"
#include "core/dates.h"
#include "core/folders.h"
#include "games/day_results.h"
#include "games/team_ranking.h"
#include "games/team_record.h"
#include "games/team_roster.h"
#include "store/race_day_paths.h"
#include "store/store_catalogue.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "store/watch_file.h"
#include "store/watch_list_rows.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/analysis/bunseki_conditions.h"
#include "tests/analysis/bunseki_world.h"
#include "tests/games/game_fixture.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// What takes the place of a race file.
struct RaceFileDamage {
  const char* name;
  std::function<void(const std::string& path)> damage;
};

const std::vector<RaceFileDamage>& Damages() {
  static const std::vector<RaceFileDamage> damages = {
      {"emptied", [](const std::string& path) { ASSERT_TRUE(sys::WriteWholeFile(path, "")); }},
      {"a FIFO",
       [](const std::string& path) {
         ASSERT_TRUE(sys::DeleteFile(path));
         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
       }},
      {"a link to /dev/zero",
       [](const std::string& path) {
         ASSERT_TRUE(sys::DeleteFile(path));
         ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
       }},
  };
  return damages;
}

// Every file of the store's year folders settled in its catalogue, as the
// writer leaves what it wrote.
void SettleStore() {
  std::vector<WrittenFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(JraDataDir)) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().string();
    if (path.find(kCatalogueFileName) != std::string::npos) continue;
    const std::string bytes = sys::ReadWholeFile(path).value_or("");
    files.push_back({path, bytes.size(), Crc32(bytes)});
  }
  ASSERT_TRUE(Settle(files));
}

// The cases of a walk: each damage to a store the catalogue knows and to
// one it does not, each in a store folder of its own under home.
template <class Walk>
void ForEachCase(const std::string& home, Walk walk) {
  int n = 0;
  for (const bool catalogued : {true, false}) {
    for (const RaceFileDamage& damage : Damages()) {
      SCOPED_TRACE(std::string(damage.name) + (catalogued ? ", catalogued" : ", unknown to the catalogue"));
      JraDataDir = home + "/walk" + std::to_string(++n);
      ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
      walk(catalogued, damage);
    }
  }
}

// faults name path alone, as damaged, of the day date.
void ExpectNamed(const StoreFaults& faults, const std::string& path, const std::string& date) {
  ASSERT_EQ(faults.Files().size(), 1u) << faults.Text();
  EXPECT_EQ(faults.Files()[0].path, path);
  EXPECT_EQ(faults.Files()[0].kind, FileFault::Kind::kDamaged);
  EXPECT_EQ(faults.OldestDay(), date);
}

using test_games::PutMember;
using test_games::RaceKey;
using test_games::StoreRace;
using test_games::StoreRunner;

// Horse X of a team wins on 1 and 8 November and is second on the 15th.
class GameWalkTest : public GameTest {
 protected:
  static constexpr const char* kX = "2023104512";

  static void StoreDays() {
    const struct {
      const char* date;
      const char* chakujun;
      std::int64_t prize;
    } runs[] = {{"20261101", "01", 1000}, {"20261108", "01", 2000}, {"20261115", "02", 400}};
    for (const auto& run : runs) {
      StoreRace(RaceKey(run.date));
      StoreRunner({RaceKey(run.date), 1, kX, "アカイウマ", run.chakujun, run.prize});
    }
  }

  static std::string Team() {
    std::string rec = EmptyTeamRecord("000");
    PutMember(rec, kUmaBlock, 1, "アカイウマ", kX, "牡");
    return rec;
  }
};

TEST_F(GameWalkTest, TheRankingAndTheRosterNameADayTheyCannotReadAndCountTheOthers) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  const std::string damagedDay = "20261108";
  ForEachCase(JraDataDir, [&](bool catalogued, const RaceFileDamage& damage) {
    ClearDayResults();
    StoreDays();
    if (catalogued) SettleStore();
    const std::string path = DayFilePath(JraDataDir, "RA", damagedDay, "05");
    damage.damage(path);

    RankingGame game;
    game.teamFile = "120\r\n" + Team();
    game.names = {"A"};
    game.numbers = {"000"};
    game.rule = "2";
    game.uma = true;
    game.start = "20261101";
    game.end = "20261130";
    const Ranking ranking = RankTeams(game);
    ASSERT_EQ(ranking.teams.size(), 1u);
    const MemberFigures& team = ranking.teams[0].figures;
    EXPECT_EQ(team.starts, 2);
    EXPECT_EQ(team.wins, 1);
    EXPECT_EQ(team.prize, 1400);
    EXPECT_EQ(ranking.last, "20261115") << "the walk went on past the day";
    ExpectNamed(ranking.faults, path, damagedDay);

    TeamRoster roster = StartTeamRoster(Team());
    AddPeriodFigures(roster, "20261101", "20261130");
    EXPECT_EQ(roster.uma[0].starts, 2);
    EXPECT_EQ(roster.uma[0].wins, 1);
    ExpectNamed(roster.faults, path, damagedDay);
  });
}

// Horse P, watched since a race in November, runs on Saturday 12 December,
// horse Q on Sunday the 13th.
TEST_F(GameWalkTest, TheWatchListNamesTheSundayItCannotReadAndListsSaturday) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  const std::string past = RaceKey("20261129");
  const std::string saturday = RaceKey("20261212"), sunday = RaceKey("20261213");
  const std::string p = "2022100001", q = "2022100002";
  const std::string yosou = YosouDir;
  ForEachCase(JraDataDir, [&](bool catalogued, const RaceFileDamage& damage) {
    YosouDir = JraDataDir + "/Yosou";
    for (const std::string& key : {past, saturday, sunday}) StoreRace(key);
    StoreRunner({past, 1, p, "ピーウマ", "01"});
    StoreRunner({past, 2, q, "キューウマ", "02"});
    StoreRunner({saturday, 1, p, "ピーウマ", "00", 0, 0, "09999", "09999", "0", '2'});
    StoreRunner({sunday, 1, q, "キューウマ", "00", 0, 0, "09999", "09999", "0", '2'});
    if (catalogued) SettleStore();
    for (const std::string& id : {p, q}) {
      NeraiumaRecord watched;
      watched.raceKey = past;
      watched.horseId = id;
      watched.name = "ウマ";
      watched.sex = "牡";
      watched.rank = "Ａ";
      ASSERT_EQ(RegisterNeraiumaRecord(YosouDir, 2026, watched).result, NeraiumaResult::kDone);
    }
    const std::string path = DayFilePath(JraDataDir, "RA", "20261213", "05");
    damage.damage(path);

    const NeraiumaRows rows = KonNeraiumaRows(YosouDir, 2026, "20261210");
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0].raceKey, saturday);
    ExpectNamed(rows.dayFaults, path, "20261213");
  });
  YosouDir = yosou;
}

// The analysis over the small world of tests/analysis/bunseki_world.h: its
// newest day A's race file damaged, the run goes on over days B, C and D.
class AnalysisWalkTest : public CoreTest {};

TEST_F(AnalysisWalkTest, TheAnalysisNamesADayItCannotReadAndCountsTheOthers) {
  const sys::test::MemoryLimit memory(rlim_t{1} << 30);  // a device or a grown file read whole fails here
  TodayStr = "20260110";
  ForEachCase(JraDataDir, [&](bool catalogued, const RaceFileDamage& damage) {
    test::StoreBWorld();
    if (catalogued) SettleStore();
    const std::string path = DayFilePath(JraDataDir, "RA", "20260104", "05");
    damage.damage(path);
    ClearBunsekiStore();
    const BunsekiResult result =
        RunBunseki(test::BJouken({{"BDaysBox", "１年前の始め"}, {"BCourseBox", "全"}}), TodayStr, 0, {});
    EXPECT_EQ(result.outcome, BunsekiOutcome::kDone);
    // Day A's three races are not counted; B1, C2 and D1 are.
    EXPECT_EQ(result.totals.days, 3);
    EXPECT_EQ(result.totals.matchedRaces, 3);
    EXPECT_EQ(result.totals.newestDay, "20260103");
    EXPECT_EQ(result.totals.oldestDay, "20251221");
    ExpectNamed(result.faults, path, "20260104");
  });
}

}  // namespace
}  // namespace tavrin
