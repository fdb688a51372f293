// The team roster's figures: over the scoring period from each race day's
// results, over the career under the favourites rule, the entered mark, the
// sex and age, and how the cells show counts and prizes.
#include "games/team_roster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "games/team_record.h"
#include "store/day_files.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"
#include "tests/games/game_fixture.h"
#include "tests/store/damaged_files.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using test_games::PutMember;

TEST(RosterCells, CountsAndPrizesAsTheGridsShowThem) {
  struct Case {
    std::int64_t prize;
    const char* horse;   // 8 characters
    const char* person;  // 9 characters
  } prizes[] = {
      {12345, "   123.5", "    123.5"}, {4, "       0", "        0"}, {5, "     0.1", "      0.1"},
      {0, "       0", "        0"},     {95, "     1.0", "      1.0"}, {1234565, " 12345.7", "  12345.7"},
      {123456785, "1234567.9", "1234567.9"},  // wider than a horse cell: kept whole
  };
  for (const auto& c : prizes) {
    EXPECT_EQ(RosterPrize(c.prize, 8), c.horse) << c.prize;
    EXPECT_EQ(RosterPrize(c.prize, 9), c.person) << c.prize;
  }
  EXPECT_EQ(RosterCount(0, 3), "  0");
  EXPECT_EQ(RosterCount(27, 3), " 27");
  EXPECT_EQ(RosterCount(1234, 3), "234");
  EXPECT_EQ(RosterCount(1234, 4), "1234");
  EXPECT_EQ(RosterCount(7, 4), "   7");
}

// Today 10 December 2026.
class RosterTest : public GameTest {
 protected:
  static void Store(const std::string& rec) { test::Store(rec); }

  static std::string Key(const std::string& date, const std::string& jyo = "05", const std::string& race = "01") {
    return test_games::RaceKey(date, jyo, race);
  }
  static void Race(const std::string& key) { test_games::StoreRace(key); }
  using Run = test_games::Run;
  static void Runner(const Run& r) { test_games::StoreRunner(r); }
  static void RaceList(const std::string& id, const std::vector<std::string>& keys) {
    std::string entries;
    for (const std::string& k : keys) entries += k + "01";
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }
};

TEST_F(RosterTest, PeriodFiguresFromEachRaceDayOfThePeriod) {
  const std::string a = "2023104512", b = "2022100001";
  // A day before the period and one after it, both won by A.
  for (const std::string day : {"20261025", "20261206"}) {
    Race(Key(day));
    Runner({Key(day), 1, a, "アカイウマ", "01", 90000, 0, "01126", "01061"});
  }
  // Day 1: A wins for jockey 01126 and trainer 01061; the jockey's ride in a
  // race without a result yet does not count.
  Race(Key("20261101"));
  Race(Key("20261101", "05", "02"));
  Runner({Key("20261101"), 1, a, "アカイウマ", "01", 12000, 345, "01126", "01061"});
  Runner({Key("20261101", "05", "02"), 3, "2021100003", "クロイウマ", "00", 0, 0, "01126", "09999", "0", '2'});
  // Day 2: A third; B, entered before the store knew it, second at 500 yen.
  Race(Key("20261108"));
  Runner({Key("20261108"), 1, a, "アカイウマ", "03", 3000, 0, "09998", "01061"});
  Runner({Key("20261108"), 2, b, "アオイウマ", "02", 5, 0, "01126", "09999"});
  // Day 3: A scratched (no start, its trainer neither), the jockey's fall a
  // start; a horse without an id in the team never scores.
  Race(Key("20261115"));
  Runner({Key("20261115"), 1, a, "アカイウマ", "00", 0, 0, "09998", "01061", "1"});
  Runner({Key("20261115"), 2, "2021100004", "チャイロウマ", "00", 0, 0, "01126", "09999", "4"});
  Runner({Key("20261115"), 3, "2022100005", "シロイウマ", "01", 7000, 0, "09998", "09999"});

  std::string rec = EmptyTeamRecord("000");
  PutMember(rec, kUmaBlock, 1, "アカイウマ", a, "牡");
  PutMember(rec, kUmaBlock, 2, "アオイウマ", "2022", "？");
  PutMember(rec, kUmaBlock, 3, "アカイウマ", a, "牡");  // listed twice
  PutMember(rec, kUmaBlock, 4, "シロイウマ", "", "牝");
  PutMember(rec, kKishuBlock, 2, "イマガワ", "01126");
  PutMember(rec, kChouBlock, 1, "ウメザワ", "01061");
  for (const char* rule : {"1", "2"}) {
    SCOPED_TRACE(rule);
    const TeamRoster roster = ComputeTeamRoster(rec, rule, "20261101", "20261130");
    ASSERT_EQ(roster.faults.Text(), "");
    const RosterCells cells = RosterGridCells(roster);
    const std::vector<std::vector<std::string>> horses = {
        {"アカイウマ　　　　 牡３", "  2", "  1", "   153.5", " "},
        {"アオイウマ　　　　 ？４", "  1", "  0", "     0.1", " "},
        {"アカイウマ　　　　 牡３", "  0", "  0", "       0", " "},
        {"シロイウマ　　　　 牝　", "  0", "  0", "       0", " "},
        {" ", " ", " ", " ", " "},
    };
    for (std::size_t i = 0; i < horses.size(); ++i) {
      EXPECT_EQ(std::vector<std::string>(cells.uma[i].begin(), cells.uma[i].end()), horses[i]) << "horse " << i + 1;
    }
    EXPECT_EQ(cells.kishu[1][1] + cells.kishu[1][2] + cells.kishu[1][3], "   3   1    123.5");
    EXPECT_EQ(cells.kishu[0][1], " ");
    EXPECT_EQ(cells.chou[0][1] + cells.chou[0][2] + cells.chou[0][3], "   2   1    153.5");
  }
  // No period, or one that starts after it ends: no figures.
  for (const auto& [start, end] : {std::pair{"00000000", "00000000"}, std::pair{"20261130", "20261101"}}) {
    const TeamRoster roster = ComputeTeamRoster(rec, "1", start, end);
    EXPECT_EQ(roster.uma[0].starts + roster.kishu[1].starts + roster.chou[0].starts, 0) << start;
  }
}

TEST_F(RosterTest, FavouritesShowCareerAndThisYearsFigures) {
  const std::string f = "2022104001", g = "2022104002";
  // F: the totals of its record, whose counts hold an older race away from
  // the central racecourses and whose prize does not, and its newest race,
  // also away and not final yet (once).
  Store(RecordBuilder("UM", '1')
            .Set(UM::KettoNum, f)
            .SetZen(UM::Bamei, "カリアゲ")
            .Set(UM::BirthDate, "20220401")
            .Set(UM::SexCD, "1")
            .Set(UM::ChakuSogo, "003002001000000004")
            .Set(UM::RuikeiHonsyoHeiti, 100000)
            .Set(UM::RuikeiFukaHeichi, 2345)
            .Build());
  Runner({Key("20260105"), 1, f, "カリアゲ", "01", 50000, 0});
  Runner({Key("20260301", "30"), 1, f, "カリアゲ", "01", 1000, 0});
  Runner({Key("20261202", "30"), 2, f, "カリアゲ", "02", 500, 0, "09999", "09999", "0", '6'});
  ASSERT_NO_FATAL_FAILURE(RaceList(f, {Key("20260105"), Key("20260301", "30"), Key("20261202", "30")}));
  // G: its newest race at a central racecourse, a fall not final yet.
  Store(RecordBuilder("UM", '1').Set(UM::KettoNum, g).SetZen(UM::Bamei, "キリサメ").Set(UM::SexCD, "2").Build());
  Runner({Key("20261206"), 4, g, "キリサメ", "00", 0, 0, "09999", "09999", "4", '5'});
  ASSERT_NO_FATAL_FAILURE(RaceList(g, {Key("20261206")}));
  // H: no horse record; entered for a coming race, which shows only while
  // the rule is a contest.
  Runner({Key("20261213"), 7, "2023104003", "ハヤテ", "00", 0, 0, "09999", "09999", "0", '2'});
  ASSERT_NO_FATAL_FAILURE(RaceList("2023104003", {Key("20261213")}));

  using test_jockeys::CountSet;
  RecordBuilder thisYear = test_jockeys::Jockey("01126", "イマガワ", 2026);
  thisYear.Set(KS::ChakuKaisuHeichi.At(1), CountSet({5, 3, 2, 1, 0, 10}))
      .Set(KS::ChakuKaisuSyogai.At(1), CountSet({1, 0, 0, 0, 0, 2}))
      .Set(KS::HonSyokinHeichi.At(1), 50000)
      .Set(KS::FukaSyokinHeichi.At(1), 1234);
  RecordBuilder secondBlock = test_jockeys::Jockey("01127", "カツ", 2026);
  secondBlock.Set(KS::SetYear.At(1), 2025).Set(KS::SetYear.At(2), 2026);
  secondBlock.Set(KS::ChakuKaisuHeichi.At(2), CountSet({2, 0, 0, 0, 0, 1})).Set(KS::HonSyokinSyogai.At(2), 9999);
  RecordBuilder oldYears = test_jockeys::Jockey("01128", "ヒラベ", 2025);
  oldYears.Set(KS::ChakuKaisuHeichi.At(1), CountSet({9, 9, 9, 9, 9, 9}));
  ASSERT_NO_FATAL_FAILURE(test_jockeys::FileJockeys("2026", {thisYear.Build(), secondBlock.Build(), oldYears.Build()}));
  RecordBuilder trainer = test_trainers::Trainer("01061", "ウメザワ", 2026);
  trainer.Set(CH::ChakuKaisuHeichi.At(1), CountSet({4, 0, 0, 0, 0, 6})).Set(CH::FukaSyokinSyogai.At(1), 7);
  ASSERT_NO_FATAL_FAILURE(test_trainers::FileTrainers("2026", {trainer.Build()}));

  std::string rec = EmptyTeamRecord("000");
  PutMember(rec, kUmaBlock, 1, "カリアゲ", f, "牡");
  PutMember(rec, kUmaBlock, 2, "キリサメ", g, "？");
  PutMember(rec, kUmaBlock, 3, "ハヤテ", "2023104003", "牡");
  PutMember(rec, kKishuBlock, 1, "イマガワ", "01126");
  PutMember(rec, kKishuBlock, 2, "カツ", "01127");
  PutMember(rec, kKishuBlock, 3, "ヒラベ", "01128");
  PutMember(rec, kChouBlock, 1, "ウメザワ", "01061");
  const TeamRoster roster = ComputeTeamRoster(rec, "3", "20261101", "20261130");
  ASSERT_EQ(roster.faults.Text(), "");
  const RosterCells cells = RosterGridCells(roster);
  const auto row = [](const auto& cellsOfRow) {
    std::string s;
    for (std::size_t c = 1; c < cellsOfRow.size(); ++c) s += cellsOfRow[c] + "|";
    return s;
  };
  // 10 + 1 starts, 3 wins, 102,345 + 1,000 + 500 in hundreds of yen.
  EXPECT_EQ(row(cells.uma[0]), " 11|  3|  1038.5| |");
  EXPECT_EQ(cells.uma[1][0], "キリサメ　　　　　 牝４");
  EXPECT_EQ(row(cells.uma[1]), "  1|  0|       0| |");
  EXPECT_EQ(row(cells.uma[2]), "  0|  0|       0| |");
  EXPECT_EQ(row(cells.kishu[0]), "  24|   6|    512.3|");
  EXPECT_EQ(row(cells.kishu[1]), "   3|   2|    100.0|");
  EXPECT_EQ(row(cells.kishu[2]), "   0|   0|        0|");
  EXPECT_EQ(row(cells.chou[0]), "  10|   4|      0.1|");
  // Under a contest rule the horse without a record is marked as entered.
  const TeamRoster contest = ComputeTeamRoster(rec, "1", "00000000", "00000000");
  EXPECT_EQ(RosterGridCells(contest).uma[2][4], " ○");
  EXPECT_EQ(RosterGridCells(contest).uma[0][4], " ");
}

// A damaged runner file never gives figures as if it were whole: a race it
// touches counts no ride, the days after it still count, and the damage
// comes back with the roster (the page tells it); a damaged horse index
// is told too, the horse's entered mark left off.
TEST_F(RosterTest, DamagedDayFilesAndIndexesAreToldAndTheirRacesNotCounted) {
  const std::string a = "2023104512";
  const std::string day1 = "20261101", day2 = "20261108";
  // Day 1: race 1 of two runners, the jockey on both (A first); race 2
  // of one. Day 2: the jockey's one ride. A is entered for a coming race.
  const auto store = [&] {
    const auto race = [](const std::string& key, int registered) {
      test::Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, registered).Build());
    };
    race(Key(day1), 2);
    race(Key(day1, "05", "02"), 1);
    race(Key(day2), 1);
    Runner({Key(day1), 1, a, "アカイウマ", "01", 1000, 0, "01126"});
    Runner({Key(day1), 2, "2022100002", "アオイウマ", "02", 400, 0, "01126"});
    Runner({Key(day1, "05", "02"), 1, "2022100003", "クロイウマ", "01", 500, 0, "09998"});
    Runner({Key(day2), 1, "2022100004", "シロイウマ", "03", 0, 0, "01126"});
    Runner({Key("20261213"), 3, a, "アカイウマ", "00", 0, 0, "09999", "09999", "0", '2'});
    RaceList(a, {Key(day1), Key("20261213")});
  };
  const auto se1 = [&] { return DayFilePath(JraDataDir, "SE", day1, "05"); };
  const auto aIndex = [&] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, a); };
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* jockey;  // starts, wins, prize of jockey 01126
    const char* horse;   // A's starts, wins and entered mark
    std::function<std::string()> told;
  };
  const Case cases[] = {
      {"whole files", [] {}, "   3   1     14.0", "  1  1 ○", nullptr},
      // Race 1's runners come first, race 2's last: a cut before race 2's.
      {"runner file cut at a record's end: race 2 lost its runner",
       [&] { test::CutFile(se1(), 2 * SE::kLength); }, "   3   1     14.0", "  1  1 ○", se1},
      {"runner file cut inside race 1: none of race 1 counts",
       [&] { test::CutFile(se1(), SE::kLength); }, "   1   0        0", "  0  0 ○", se1},
      {"runner file emptied: no day without runs", [&] { test::DamageFile(test::Damage::kEmptied, se1(), 0, Key(day1)); },
       "   1   0        0", "  0  0 ○", se1},
      {"a folder in the runner file's place: the days after it count",
       [&] { test::DamageFile(test::Damage::kFolder, se1(), 0, Key(day1)); }, "   1   0        0", "  0  0 ○", se1},
      {"A's index cut at an entry's end: no entered mark, told",
       [&] { test::CutFile(aIndex(), kRaceIndexEntrySize); }, "   3   1     14.0", "  1  1 ", aIndex},
  };
  std::string rec = EmptyTeamRecord("000");
  PutMember(rec, kUmaBlock, 1, "アカイウマ", a, "牡");
  PutMember(rec, kKishuBlock, 1, "イマガワ", "01126");
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseFreshStore(home, ++n);
    store();
    c.damage();
    const TeamRoster roster = ComputeTeamRoster(rec, "1", "20261101", "20261130");
    const RosterCells cells = RosterGridCells(roster);
    EXPECT_EQ(cells.kishu[0][1] + cells.kishu[0][2] + cells.kishu[0][3], c.jockey);
    EXPECT_EQ(cells.uma[0][1] + cells.uma[0][2] + cells.uma[0][4], c.horse);
    if (!c.told) {
      EXPECT_EQ(roster.faults.Text(), "");
    } else {
      EXPECT_NE(roster.faults.Text().find(c.told()), std::string::npos) << roster.faults.Text();
    }
  }
}

// The favourites' roster takes each run of a horse's career and its entry
// for a coming race from the checked read of the run's day, never from a
// second read of the runner file: within one piece of work (the day files
// held) a runner file damaged behind the store after its check changes no
// figure, and the next piece of work names the damage and takes nothing of
// the races it touches.
TEST_F(RosterTest, RunsAndEntriesComeFromTheCheckedReadOfTheirDay) {
  const std::string f = "2022104001", e = "2022104002";
  const std::string raceDay = "20261206", coming = "20261213";
  const auto store = [&] {
    // F: one run in its record; a race away (its prize counts) and its
    // newest race, a win whose result its record does not hold yet.
    Store(RecordBuilder("UM", '1')
              .Set(UM::KettoNum, f)
              .SetZen(UM::Bamei, "カリアゲ")
              .Set(UM::ChakuSogo, "000001000000000000")
              .Set(UM::RuikeiHonsyoHeiti, 1000)
              .Build());
    Runner({Key("20261129", "30"), 1, f, "カリアゲ", "01", 500, 0});
    // E: entered for a coming race.
    Store(RecordBuilder("UM", '1').Set(UM::KettoNum, e).SetZen(UM::Bamei, "キリサメ").Build());
    for (const std::string& day : {raceDay, coming}) {
      const char kind = day == raceDay ? '5' : '2';
      for (const char* race : {"01", "02"})
        Store(RecordBuilder("RA", kind).Set(RA::RaceKey, Key(day, "05", race)).Set(RA::TorokuTosu, 1).Build());
      Runner({Key(day, "05", "02"), 1, "2021100009", "ワキヤク", "01", 0, 0, "09999", "09999", "0", kind});
    }
    Runner({Key(raceDay), 1, f, "カリアゲ", "01", 2000, 0, "09999", "09999", "0", '5'});
    Runner({Key(coming), 1, e, "キリサメ", "00", 0, 0, "09999", "09999", "0", '2'});
    RaceList(f, {Key("20261129", "30"), Key(raceDay)});
    RaceList(e, {Key(coming)});
  };
  std::string rec = EmptyTeamRecord("000");
  PutMember(rec, kUmaBlock, 1, "カリアゲ", f, "牡");
  PutMember(rec, kUmaBlock, 2, "キリサメ", e, "牝");
  // Starts, wins, prize and the entered mark of F and E.
  const auto figures = [](const TeamRoster& roster) {
    const RosterCells cells = RosterGridCells(roster);
    std::string text;
    for (const auto& row : {cells.uma[0], cells.uma[1]}) text += row[1] + row[2] + row[3] + row[4] + "|";
    return text;
  };
  const std::string whole = "  2  1    35.0 |  0  0       0 ○|";
  const std::string damaged = "  1  0    15.0 |  0  0       0 |";
  const std::string home = JraDataDir;
  int n = 0;
  for (const test::Damage damage : {test::Damage::kCutAtRecord, test::Damage::kEmptied, test::Damage::kFolder}) {
    SCOPED_TRACE(static_cast<int>(damage));
    test::UseFreshStore(home, ++n);
    store();
    const std::string runners[] = {DayFilePath(JraDataDir, "SE", raceDay, "05"),
                                   DayFilePath(JraDataDir, "SE", coming, "05")};
    {
      const RaceDayFilesHeld days;
      const TeamRoster first = ComputeTeamRoster(rec, "3", "00000000", "00000000");
      EXPECT_EQ(first.faults.Text(), "");
      EXPECT_EQ(figures(first), whole);
      // Behind the store's back: what the work holds is not dropped.
      test::DamageFile(damage, runners[0], SE::kLength, Key(raceDay), false);
      test::DamageFile(damage, runners[1], SE::kLength, Key(coming), false);
      const TeamRoster again = ComputeTeamRoster(rec, "3", "00000000", "00000000");
      EXPECT_EQ(again.faults.Text(), "");
      EXPECT_EQ(figures(again), whole) << "the days as their check read them";
    }
    const TeamRoster next = ComputeTeamRoster(rec, "3", "00000000", "00000000");
    for (const std::string& path : runners)
      EXPECT_NE(next.faults.Text().find(path), std::string::npos) << next.faults.Text();
    EXPECT_EQ(figures(next), damaged);
  }
}

TEST_F(RosterTest, SexAndAgeOfAHorseEntry) {
  Store(RecordBuilder("UM", '1').Set(UM::KettoNum, "2024100001").SetZen(UM::Bamei, "ミライ").Set(UM::SexCD, "3").Build());
  struct Case {
    const char* name;
    const char* id;
    const char* mark;
    const char* seirei;
  } cases[] = {
      {"ミライ", "2024100001", "？", "ｾﾝ２"},  // the store knows it now
      {"ミカン", "2024100009", "？", "？２"},  // still unknown
      {"ミライ", "2024100001", "牝", "牝２"},  // a stored mark is kept
      {"フルイ", "2014100001", "牡", "牡12"},
      {"フルイ", "1926100001", "牡", "牡10"},
      {"イマ", "2026      ", "？", "？０"},
      {"ナシ", "          ", "？", "？　"},
  };
  for (const Case& c : cases) {
    std::string rec = EmptyTeamRecord("000");
    PutMember(rec, kUmaBlock, 1, c.name, c.id, c.mark);
    StoreFaults faults;
    EXPECT_EQ(UmaSeirei(ParseTeamRecord(rec).uma[0], 2026, faults), c.seirei) << c.name << " " << c.id;
    EXPECT_FALSE(faults.Any()) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
