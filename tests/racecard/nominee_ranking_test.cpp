/*
 * Ranks the nominees of a race and checks the sort keys, earnings, last finishes and orders that
 * come out. Run files a past race and adds it to the horse's index, while the horse record from
 * Horse is not stored but handed over with the nominee through Input. RankNomineeFigures turns
 * these into one NomineeRank for each nominee, in the same order, and PrizeOrder sorts them
 * afterwards. Runs must be added oldest first, and the day file cache, which outlives a fixture,
 * is emptied before and after each test on the store.
 */
#include "racecard/nominee_ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/day_file_cache.h"
#include "racecard/trial_priority.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

// The ranking of a store whose race indexes are whole.
std::vector<NomineeRank> Rank(const NomineeRace& race, const std::vector<NomineeInput>& nominees) {
  StoreFaults faults;
  std::vector<NomineeRank> ranks = RankNomineeFigures(race, nominees, faults);
  // Tests that damage a file on purpose can't use this helper; they call RankNomineeFigures
  // themselves and look at the faults.
  EXPECT_FALSE(faults.Any()) << faults.Text();
  return ranks;
}

TEST(TrialPriority, FirstFinishersOfATrialLeadInTheSameYearOnly) {
  struct Case {
    const char* name;
    const char* short3;
    const char* short6;
    const char* raceDate;
    const char* trial;
    const char* trialDate;
    int finish;
    // The key is 899999999 less 10 for each trial listed before this one, less the finish minus 1:
    // second in the third trial gives 899999999 - 20 - 1 = 899999978. 0 means no priority. How
    // many places count differs by trial: a third place earns a key in 神戸新 but not in アネモ.
    std::int64_t priority;
  } cases[] = {
      {"菊花賞: third in the first trial", "菊花賞", "菊花賞　　　", "20241020", "神戸新", "20240922", 3, 899999997},
      {"菊花賞: fourth earns nothing", "菊花賞", "菊花賞　　　", "20241020", "神戸新", "20240922", 4, 0},
      {"菊花賞: the trial of the year before", "菊花賞", "菊花賞　　　", "20241020", "神戸新", "20230924", 1, 0},
      {"菊花賞: winner of the second trial", "菊花賞", "菊花賞　　　", "20241020", "セント", "20240915", 1, 899999989},
      {"天皇賞（秋） by its six-character name: third trial", "天皇賞", "天皇賞（秋）", "20241027", "産経オ",
       "20240922", 1, 899999979},
      {"天皇賞（春） is not 天皇賞（秋）", "天皇賞", "天皇賞（春）", "20240428", "産経オ", "20240422", 1, 0},
      {"大阪杯 with its name padded", "大阪杯", "大阪杯　　　", "20240331", "金鯱賞", "20240310", 1, 899999989},
      {"桜花賞: second in the third trial", "桜花賞", "桜花賞　　　", "20240407", "アネモ", "20240309", 2, 899999978},
      {"桜花賞: third in the third trial earns nothing", "桜花賞", "桜花賞　　　", "20240407", "アネモ", "20240309", 3, 0},
      {"優駿牝: fifth in 桜花賞", "優駿牝", "オークス　　", "20240519", "桜花賞", "20240407", 5, 899999995},
      {"a race without trials", "有馬記", "有馬記念　　", "20241222", "神戸新", "20240922", 1, 0},
      {"no finish", "菊花賞", "菊花賞　　　", "20241020", "神戸新", "20240922", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetTrialPriority(c.short3, c.short6, c.raceDate, c.trial, c.trialDate, c.finish), c.priority);
  }
}

// Builds a rank with just the three values PrizeOrder compares; it shares its name with the helper
// above, and the arguments tell them apart.
NomineeRank Rank(std::int64_t key, std::int32_t finish, std::int32_t margin) {
  NomineeRank r;
  r.sortKey = key;
  r.lastFinish = finish;
  r.lastMargin = margin;
  return r;
}

TEST(NomineeOrders, PrizeOrderBreaksTiesByLastFinishThenMarginAndKeepsTheRest) {
  // The result lists indexes, highest key first. Among the 500s, finish 1 leads, with margin -3
  // before 2, then finish 2; entries 0 and 5 are equal throughout and keep their given order.
  const std::vector<NomineeRank> ranks = {Rank(500, 3, 5),  Rank(500, 2, 9),  Rank(900, 99, 0),
                                          Rank(500, 1, 2),  Rank(500, 1, -3), Rank(500, 3, 5)};
  EXPECT_EQ(PrizeOrder(ranks), (std::vector<std::int32_t>{2, 4, 3, 1, 0, 5}));
}

TEST(NomineeOrders, NameOrderPutsVuNamesWithU) {
  // By bare character code ヴ comes after ン, which would put ヴィア last; it has to stand between ウマ
  // and エース.
  const std::vector<std::string> names = {"ンバ", "エース", "ヴィア", "ウマ", "アオ"};
  EXPECT_EQ(NameOrder(names), (std::vector<std::int32_t>{4, 3, 2, 1, 0}));
}

// Nominees over a store of horse records and past races written by the test.
class NomineeRankingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    // The cache could still hold day files from an earlier test, and these would be used in place
    // of the ones this test writes.
    ClearDayFileCache();
  }
  void TearDown() override {
    ClearDayFileCache();
    CoreTest::TearDown();
  }

  static void Append(const std::string& path, const std::string& bytes) {
    // The folder is made first, as the day and index files lie in subfolders that a new store does
    // not have.
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + bytes));
  }
  // earned is the prize the ranking starts from. Symbol 26 makes the horse a ［外］ one, which is
  // ranked ahead of everything else.
  static std::string Horse(const std::string& id, std::int32_t earned, const char* symbol = "00") {
    return RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, "テスト").Set(UM::UmaKigoCD, symbol)
        .Set(UM::RuikeiSyutokuHeichi, earned).Build();
  }
  // A past race of the horse: its race and runner records and its index
  // entry (entries must be added oldest first).
  static void Run(const std::string& id, const std::string& raceKey, int finish, char kind = '7',
                  const char* grade = " ", int prize = 0, const char* short3 = "　　　", int timeDiff = 0) {
    const std::string ra = RecordBuilder("RA", kind)
                               .Set(RA::RaceKey, raceKey)
                               .Set(RA::GradeCD, grade)
                               .Set(RA::SyubetuCD, "13")
                               .Set(RA::JyokenCD.At(5), "999")
                               .SetZen(RA::Ryakusyo3, short3)
                               .Build();
    // A race holds its record once and each runner under a number of its own.
    const auto holds = [&](const std::string& path, int length) {
      const std::string records = sys::ReadWholeFile(path).value_or("");
      std::int64_t count = 0;
      for (std::size_t at = 0; at + length <= records.size(); at += length)
        count += FieldText(std::string_view(records).substr(at, length), RA::RaceKey) == raceKey;
      return count;
    };
    const std::string raPath = RecordFilePath(JraDataDir, ra);
    // A second runner in the same race must not add a second race record, so the kind, grade and
    // name given by the first Run stand for the race.
    if (holds(raPath, RA::kLength) == 0) Append(raPath, ra);
    // The runner record built here serves only to find the file's path. The number is one more
    // than the runners already stored, so it must be counted before the new record is appended.
    const std::int64_t umaban =
        holds(RecordFilePath(JraDataDir, RecordBuilder("SE", kind).Set(SE::RaceKey, raceKey).Build()), SE::kLength) + 1;
    // TimeDiff is a sign and three digits, minus for the winner: 3 becomes -003 for a first place
    // and 4 becomes +004 for a second. timeDiff must lie between 0 and 999, or the count of
    // padding zeros goes wrong.
    const std::string se = RecordBuilder("SE", kind)
                               .Set(SE::RaceKey, raceKey)
                               .Set(SE::Umaban, umaban)
                               .Set(SE::KettoNum, id)
                               .Set(SE::KakuteiJyuni, finish)
                               .Set(SE::DochakuTosu, "0")
                               .Set(SE::Honsyokin, prize)
                               .Set(SE::TimeDiff, (finish == 1 ? "-" : "+") + std::string(3 - std::to_string(timeDiff).size(), '0') + std::to_string(timeDiff))
                               .Build();
    Append(RecordFilePath(JraDataDir, se), se);
    // An index entry is the race key followed by the horse number. Both are taken from the
    // finished runner record, so they have the exact width and padding stored there.
    Append(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id), std::string(FieldText(se, SE::RaceKey)) +
                                                                     std::string(FieldText(se, SE::Umaban)));
  }
  static NomineeInput Input(const std::string& id, const std::string& um, std::int32_t points = 0) {
    return NomineeInput{id, um, points};
  }
};

NomineeRace GradedRace() {
  NomineeRace race;
  // The look-back periods are reckoned from this date, so the dates of the past races in the tests
  // only make sense against it.
  race.date = "20241020";
  race.short3 = "菊花賞";
  race.short6 = "菊花賞　　　";
  race.graded = true;
  return race;
}

TEST_F(NomineeRankingTest, InvitedHorsesComeFirstThenTrialFinishersThenClassesOfEarnedPrize) {
  // A trial's third, a horse that was fourth in it, one whose trial was the
  // year before; a ［外］ horse and one the store does not know; classes
  // 1600+ and 1000+ whatever the last year's earnings.
  Run("2021100001", "2024092209051111", 3, '7', "B", 0, "神戸新");
  Run("2021100002", "2024092209051111", 4, '7', "B", 0, "神戸新");
  Run("2021100003", "2023092409051111", 1, '7', "B", 0, "神戸新");
  // A prize of 200000 counts as 100000. The race is a GⅠ within the last year, so the amount
  // enters both the one-year and the two-year sum.
  Run("2021100005", "2024052605021011", 1, '7', "A", 200000);
  const std::vector<NomineeInput> nominees = {
      Input("2021100001", Horse("2021100001", 900)),  Input("2021100002", Horse("2021100002", 900)),
      Input("2021100003", Horse("2021100003", 900)),  Input("2021100004", Horse("2021100004", 1800)),
      Input("2021100005", Horse("2021100005", 1200)), Input("2021100006", Horse("2021100006", 3000, "26")),
      Input("2021100007", ""),
  };
  const std::vector<NomineeRank> ranks = Rank(GradedRace(), nominees);
  // Without a trial the key is a base by class plus the earned prize plus both sums: 900 gives
  // 500000900, 1800 gives 700001800, and 1200 gives 600001200 + 100000 + 100000. A trial key
  // replaces all this and is also shown as oneYear.
  struct Expect {
    std::int64_t sortKey, earned, oneYear, twoYearG1;
    std::int32_t lastFinish;
  } expected[] = {
      {899999997, 900, 899999997, 0, 3},
      {500000900, 900, 0, 0, 4},
      {500000900, 900, 0, 0, 1},
      {700001800, 1800, 0, 0, 99},
      {600001200 + 2 * 100000, 1200, 100000, 100000, 1},
      {999999999, 999999999, 0, 0, 99},
      {999999999, 999999999, 0, 0, 99},
  };
  // The loop below indexes ranks and expected together, so a difference in length has to end the
  // test here.
  ASSERT_EQ(ranks.size(), std::size(expected));
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ranks[i].sortKey, expected[i].sortKey);
    EXPECT_EQ(ranks[i].earned, expected[i].earned);
    EXPECT_EQ(ranks[i].oneYear, expected[i].oneYear);
    EXPECT_EQ(ranks[i].twoYearG1, expected[i].twoYearG1);
    EXPECT_EQ(ranks[i].lastFinish, expected[i].lastFinish);
  }
  // 5 and 6 tie and keep their order. 1 and 2 have the same key, and the win of 2 puts it before
  // the fourth place of 1.
  EXPECT_EQ(PrizeOrder(ranks), (std::vector<std::int32_t>{5, 6, 0, 3, 4, 2, 1}));
}

TEST_F(NomineeRankingTest, GOneEarningsCountForTwoYearsAndAWinAbroadMarksTheHorse) {
  Run("2020100001", "2023052805021011", 1, '7', "A", 200000);  // 17 months before: GⅠ only
  Run("2020100002", "20240303A0010111", 1, 'B', "A", 200000);  // abroad, within the year
  Run("2020100003", "2022052905021011", 1, '7', "A", 200000);  // before the two years
  const std::vector<NomineeRank> ranks =
      Rank(GradedRace(), {Input("2020100001", Horse("2020100001", 1000)),
                                        Input("2020100002", Horse("2020100002", 1000)),
                                        Input("2020100003", Horse("2020100003", 1000))});
  // The race of May 2023 lies more than a year but less than two before October 2024, so its
  // 100000 counts once, as GⅠ earnings, and not in the one-year sum.
  EXPECT_EQ(ranks[0].oneYear, 0);
  EXPECT_EQ(ranks[0].twoYearG1, 100000);
  EXPECT_EQ(ranks[0].sortKey, 600001000 + 100000);
  EXPECT_FALSE(ranks[0].overseas);
  EXPECT_TRUE(ranks[1].overseas);
  // Only class base and earned prize are left. An earned prize of exactly 1000 already belongs to
  // the class with base 600000000.
  EXPECT_EQ(ranks[2].sortKey, 600001000);
  EXPECT_EQ(ranks[2].twoYearG1, 0);
}

TEST_F(NomineeRankingTest, RacesForYoungHorsesAndUngradedRacesRankByEarnedPrizeAlone) {
  // A GⅠ win within the year would add 100000 twice in a graded race, so a key of 1200 shows that
  // these races leave it out.
  Run("2022100001", "2024052605021011", 1, '7', "A", 200000);
  NomineeRace young = GradedRace();
  young.youngOnly = true;
  NomineeRace open = GradedRace();
  open.graded = false;
  // Each of the two differs from the graded race in one flag, so either flag alone must switch the
  // sums and class bases off.
  for (const NomineeRace& race : {young, open}) {
    const std::vector<NomineeRank> ranks = Rank(race, {Input("2022100001", Horse("2022100001", 1200))});
    EXPECT_EQ(ranks[0].sortKey, 1200);
    EXPECT_EQ(ranks[0].oneYear, 0);
  }
}

TEST_F(NomineeRankingTest, HandicapTopWeightsLeadAndTrialPrioritiesStay) {
  Run("2020100005", "2024092209051111", 1, '7', "B", 0, "神戸新");
  NomineeRace race = GradedRace();
  race.graded = false;
  race.handicap = true;
  // The last argument of Input is the handicap weight. The heaviest, 600, is given to the horse
  // that won the trial, so that the two rules meet in one horse.
  const std::vector<NomineeRank> ranks = Rank(
      race, {Input("2020100001", Horse("2020100001", 100), 580), Input("2020100002", Horse("2020100002", 100), 570),
             Input("2020100003", Horse("2020100003", 100), 570), Input("2020100004", Horse("2020100004", 100), 560),
             Input("2020100005", Horse("2020100005", 100), 600)});
  EXPECT_EQ(ranks[0].sortKey, 949999998);
  // Equal weights share a key, so both horses at 570 get 949999997, one below the 580 above them.
  EXPECT_EQ(ranks[1].sortKey, 949999997);
  EXPECT_EQ(ranks[2].sortKey, 949999997);
  EXPECT_EQ(ranks[2].twoYearG1, 949999997);
  // 560 is no longer among the top weights, and the horse falls back to its earned prize, 100.
  EXPECT_EQ(ranks[3].sortKey, 100);
  // The trial key stays even though a weight key would be higher, so this horse ranks behind the
  // top weights in spite of carrying the most.
  EXPECT_EQ(ranks[4].sortKey, 899999999);
}

TEST_F(NomineeRankingTest, TheLatestFinishedRaceGivesFinishAndMarginAndItsProvisionalPrize) {
  // The newest entry has no finish (scratched); the one before it is a
  // provisional win of an open race.
  Run("2020100001", "2024090105021011", 1, '5', " ", 0, "　　　", 3);
  // Finish 0 stands for no finish, so the ranking has to step back to the entry before this one.
  Run("2020100001", "2024092905021011", 0);
  // This is the same race as the line above: its race record is already there, and this horse gets
  // number 2.
  Run("2020100002", "2024092905021011", 2, '7', " ", 0, "　　　", 4);
  const std::vector<NomineeRank> ranks = Rank(
      GradedRace(), {Input("2020100001", Horse("2020100001", 400)), Input("2020100002", Horse("2020100002", 400))});
  EXPECT_EQ(ranks[0].lastFinish, 1);
  EXPECT_EQ(ranks[0].lastMargin, -3);
  // The prize written for the run is 0, so the increase does not come from the runner's prize
  // field. The other horse's race is final, and its earned prize stays at exactly 400.
  EXPECT_GT(ranks[0].earned, 400);
  EXPECT_EQ(ranks[1].lastFinish, 2);
  EXPECT_EQ(ranks[1].lastMargin, 4);
  EXPECT_EQ(ranks[1].earned, 400);
}

// A nominee whose latest race a damaged file of its day touches (the race
// lost a runner record, its race file emptied, a folder in place of its
// runner file) is ranked as one without an index, by its earned prize:
// never by the finish of a damaged race, nor by an older race (a trial) as
// if it were its latest. The file comes back in faults.
TEST_F(NomineeRankingTest, ANomineeWhoseLatestRaceADamagedFileTouchesIsRankedWithoutItsIndex) {
  const std::string id = "2021100001", latest = "2024100605041111";
  struct Case {
    const char* name;
    const char* type;  // the damaged file of the latest race's day; nullptr: none
  } cases[] = {
      {"sound", nullptr},
      {"the race lost a runner record", "SE"},
      {"the race file emptied", "RA"},
      {"a folder in the runner file's place", "SE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    // The store changes with each case, so day files kept from the case before must not answer for
    // this one.
    ClearDayFileCache();
    Run(id, "2024092209051111", 3, '7', "B", 0, "神戸新");
    Run(id, latest, 5);
    std::string path;
    if (c.type) {
      path = DayFilePath(JraDataDir, c.type, "20241006", "05");
      // The wording of the case name chooses the damage: "folder" and "emptied" are looked for,
      // and a name with neither loses a runner record. Renaming a case can change what it tests.
      const std::string name = c.name;
      // Removing the file first clears the way for a folder of the same name.
      ASSERT_TRUE(sys::DeleteFile(path));
      if (name.find("folder") != std::string::npos) {
        ASSERT_TRUE(sys::ForceDirectories(path));
      } else if (name.find("emptied") != std::string::npos) {
        ASSERT_TRUE(sys::WriteWholeFile(path, ""));
      } else {
        // The race registers two runners; the other one's record is gone.
        const std::string ra = DayFilePath(JraDataDir, "RA", "20241006", "05");
        std::string race = *sys::ReadWholeFile(ra);
        // pos counts from 1, hence the minus 1. Two characters replace two, so the record keeps
        // its length and the fields after it stay in place.
        race.replace(RA::TorokuTosu.pos - 1, 2, "02");
        ASSERT_TRUE(sys::WriteWholeFile(ra, race));
        Run("2021100009", latest, 1);
        const std::string runners = *sys::ReadWholeFile(path);
        ASSERT_TRUE(sys::WriteWholeFile(path, runners.substr(0, SE::kLength)));
      }
    }
    StoreFaults faults;
    const std::vector<NomineeRank> ranks = RankNomineeFigures(GradedRace(), {Input(id, Horse(id, 900))}, faults);
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].lastFinish, c.type ? kNoLastFinish : 5);
    // The key is the same in every case, 500000000 + 900. Third place in the trial of 22 September
    // would give 899999997 if it were the latest race, but the run of 6 October came after it, and
    // damage to that later day must not bring the trial back.
    EXPECT_EQ(ranks[0].sortKey, 500000900);
    EXPECT_EQ(ranks[0].oneYear, 0);
    // Only the damaged file may be reported, and only once; its sound neighbours of the same day
    // must not appear.
    ASSERT_EQ(faults.Files().size(), c.type ? 1u : 0u) << faults.Text();
    if (c.type) {
      EXPECT_EQ(faults.Files().front().path, path);
    }
  }
}

}  // namespace
}  // namespace tavrin
