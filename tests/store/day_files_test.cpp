// A race day's race, runner and payout files, each checked on its own and
// held against each other: a file cut at a record's end (or that lost a
// record) is damaged at the races it lacks, though every record in it is
// whole; a race or a runner twice, and letters in a number field, damage
// the file at that race; the other races stay whole.
#include "store/day_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/file_memory_routes.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20241201";

// 中山 of 1 December 2024, race n.
std::string Key(int n) { return std::string(kDate) + "060501" + (n < 10 ? "0" : "") + std::to_string(n); }

std::string Race(int n, char kind, int registered) {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, Key(n)).Set(RA::TorokuTosu, registered).Build();
}
std::string Runner(int n, char kind, int umaban, char abnormality = '0') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, Key(n))
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, "20211000" + std::to_string(10 + umaban))
      .Set(SE::IJyoCD, std::string(1, abnormality))
      .Build();
}
std::string Payout(int n) { return RecordBuilder("HR", '2').Set(HR::RaceKey, Key(n)).Build(); }

class RaceDayFilesTest : public CoreTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    route_.emplace(GetParam());
  }
  void TearDown() override {
    route_.reset();
    CoreTest::TearDown();
  }
  std::optional<test::FileMemoryRoute> route_;

  static std::string PathOf(const char* type) { return DayFilePath(JraDataDir, type, kDate, "06"); }
  // The file of type holds bytes; nullopt: there is none.
  static void Write(const char* type, const std::optional<std::string>& bytes) {
    const std::string path = PathOf(type);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    if (sys::DirectoryExists(path)) {
      ASSERT_TRUE(sys::RemoveDir(path));
    }
    if (!bytes) {
      if (sys::FileExists(path)) {
        ASSERT_TRUE(sys::DeleteFile(path));
      }
      return;
    }
    ASSERT_TRUE(sys::WriteWholeFile(path, *bytes));
  }
};

TEST_P(RaceDayFilesTest, AFileThatLostRecordsIsDamagedAtTheRacesItLacks) {
  // Race 1 of three runners, one scratched; race 2 of two; race 3 before
  // the draw, its two runners without numbers. Races 1 and 2 are final.
  const std::string races = Race(1, '7', 3) + Race(2, '7', 2) + Race(3, '1', 2);
  const std::string one = Runner(1, '7', 1) + Runner(1, '7', 2, '1') + Runner(1, '7', 3);
  const std::string two = Runner(2, '7', 1) + Runner(2, '7', 2);
  const std::string three = Runner(3, '1', 0) + Runner(3, '1', 0);
  const std::string runners = one + two + three;
  const std::string payouts = Payout(1) + Payout(2);
  struct Case {
    const char* name;
    std::optional<std::string> ra, se, hr;
    const char* damagedType;  // nullptr: a sound day
    const char* damage;       // the fault's second line
    std::vector<int> whole;   // the races still whole
  };
  const Case cases[] = {
      {"every race whole, a scratched runner among them", races, runners, payouts, nullptr, "", {1, 2, 3, 4}},
      {"runners cut inside the last race", races, one + two + three.substr(0, SE::kLength), payouts, "SE",
       "中山3Rの出走馬のレコードが2頭のうち1頭分しかありません", {1, 2, 4}},
      {"runners cut at the end of a race", races, one + two.substr(0, SE::kLength), payouts, "SE",
       "中山2Rの出走馬のレコードが2頭のうち1頭分しかありません", {1, 3, 4}},
      {"runners cut where a drawn race begins", races, one, payouts, "SE",
       "中山2Rの出走馬のレコードが2頭のうち0頭分しかありません", {1, 3, 4}},
      {"runners of two races lost", Race(1, '7', 3) + Race(2, '7', 2) + Race(4, '2', 2), one, payouts, "SE",
       "中山2Rの出走馬のレコードが2頭のうち0頭分しかありません（ほかに1レース）", {1, 3}},
      {"a runner deleted", races, one + Runner(2, '0', 1) + Runner(2, '7', 2) + three, payouts, "SE",
       "中山2Rの出走馬のレコードが2頭のうち1頭分しかありません", {1, 3, 4}},
      {"a deleted race without runners", Race(1, '7', 3) + Race(2, '0', 2), one, Payout(1), nullptr, "", {1, 2, 3, 4}},
      {"a race registering no runner yet", Race(1, '7', 3) + Race(4, '2', 0), one, Payout(1), nullptr, "", {1, 2, 3, 4}},
      {"a payout twice", races, runners, payouts + Payout(2), "HR", "中山2Rの払戻のレコードが2件あります", {1, 3, 4}},
      {"a drawn runner numbered 00", races, one + Runner(2, '7', 0) + Runner(2, '7', 2) + three, payouts, "SE",
       "中山2Rの出走馬のレコードの馬番（00）が正しくありません", {1, 3, 4}},
      {"a card's runner known by its number alone", Race(1, '7', 3) + Race(2, '7', 2) + Race(3, '2', 2),
       one + two + Runner(3, '2', 1).replace(SE::KettoNum.pos - 1, 10, "0000000000") + Runner(3, '2', 2), payouts,
       nullptr, "", {1, 2, 3, 4}},
      {"races cut after race 1", Race(1, '7', 3), runners, payouts, "RA",
       "中山2Rのレースのレコードがありません（出走馬のレコードはあります）（ほかに1レース）", {1, 4}},
      {"no race file, runners stored", std::nullopt, runners, payouts, "RA",
       "ファイルがありません（出走馬のレコードはあります）", {}},
      {"no race file, no runner file", std::nullopt, std::nullopt, payouts, nullptr, "", {1, 2, 3, 4}},
      {"payouts cut before race 2", races, runners, Payout(1), "HR",
       "中山2Rの払戻のレコードがありません（成績は確定しています）", {1, 3, 4}},
      {"no payout file", races, runners, std::nullopt, "HR", "ファイルがありません（成績が確定したレースがあります）", {}},
      {"no payout file before the results", Race(1, '2', 3), one, std::nullopt, nullptr, "", {1, 2, 3, 4}},
      {"an emptied runner file", races, std::string(), payouts, "SE", "レコードが1件もありません", {}},
      {"an emptied race file", std::string(), runners, payouts, "RA", "レコードが1件もありません", {}},
      {"an emptied payout file", races, runners, std::string(), "HR", "レコードが1件もありません", {}},
      {"runners cut inside a record", races, runners.substr(0, runners.size() - 100), payouts, "SE",
       "7件目のレコードが途中で切れています", {}},
      {"a race twice", races + Race(2, '7', 2), runners, payouts, "RA", "中山2Rのレースのレコードが2件あります",
       {1, 3, 4}},
      {"the runners of a race twice", races, one + two + two + three, payouts, "SE",
       "中山2Rの馬番01の出走馬のレコードが2件あります", {1, 3, 4}},
      {"a horse number twice in a race", races, one + Runner(2, '7', 1) + Runner(2, '7', 1) + three, payouts, "SE",
       "中山2Rの馬番01の出走馬のレコードが2件あります", {1, 3, 4}},
      {"more runners than the race registers", Race(1, '7', 3) + Race(2, '7', 1) + Race(3, '1', 2), runners,
       payouts, "SE", "中山2Rの出走馬のレコードが1頭に対して2頭分あります", {1, 3, 4}},
      {"a deleted runner stored again is one", races, one + Runner(2, '0', 1) + two + three, payouts, nullptr, "",
       {1, 2, 3, 4}},
      {"letters in a race's number field", Race(1, '7', 3) + Race(2, '7', 2).replace(RA::SyussoTosu.pos - 1, 2, "AB") +
                                               Race(3, '1', 2),
       runners, payouts, "RA", "中山2Rのレースのレコードの数字の欄に数字でないものがあります", {1, 3, 4}},
      {"letters in a runner's number field", races,
       one + Runner(2, '7', 1).replace(SE::KakuteiJyuni.pos - 1, 2, "AB") + Runner(2, '7', 2) + three, payouts, "SE",
       "中山2Rの出走馬のレコードの数字の欄に数字でないものがあります", {1, 3, 4}},
      {"letters in a payout", races, runners,
       Payout(1) + Payout(2).replace(HR::PayTansyoPay.pos - 1, 9, "ABCDEFGHI"), "HR",
       "中山2Rの払戻のレコードの数字の欄に数字でないものがあります", {1, 3, 4}},
      {"blanks and digits with blanks around them are numbers", races,
       one + Runner(2, '7', 1).replace(SE::KakuteiJyuni.pos - 1, 2, " 1").replace(SE::Time.pos - 1, 4, "    ") +
           Runner(2, '7', 2) + three,
       payouts, nullptr, "", {1, 2, 3, 4}},
      {"a race key the store would not file", races, runners.substr(0, SE::kLength).replace(SE::RaceKey.pos - 1, 8, "2024AB01") + runners.substr(SE::kLength),
       payouts, "SE", "1件目のレコードが正しくありません", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("RA", c.ra);
    Write("SE", c.se);
    Write("HR", c.hr);
    const RaceDayFiles day = ReadRaceDayFiles(kDate, "06", kRaceFile | kRunnerFile | kPayoutFile);
    if (!c.damagedType) {
      EXPECT_EQ(day.Error(), "");
    } else {
      const std::string path = PathOf(c.damagedType);
      EXPECT_EQ(day.Error(), "ファイルが壊れています: " + path + "\n" + c.damage);
      const std::optional<std::string>& bytes = c.damagedType == std::string("RA")   ? c.ra
                                                : c.damagedType == std::string("SE") ? c.se
                                                                                     : c.hr;
      if (bytes) {
        EXPECT_EQ(sys::ReadWholeFile(path), *bytes) << "the file is kept as it is";
      } else {
        EXPECT_FALSE(sys::FileExists(path));
      }
    }
    for (int n = 1; n <= 4; ++n) {
      const bool whole = std::find(c.whole.begin(), c.whole.end(), n) != c.whole.end();
      EXPECT_EQ(day.RaceWhole(Key(n)), whole) << "race " << n;
    }
  }
}

// A reader is told the damage of the kinds it reads, the partner files only
// lending their records to the check; a folder in a file's place is told as
// such; a file damaged later is told at the next read.
TEST_P(RaceDayFilesTest, OnlyTheKindsAskedForAreToldAndALaterDamageIsSeen) {
  const std::string races = Race(1, '7', 2) + Race(2, '7', 2);
  const std::string runners = Runner(1, '7', 1) + Runner(1, '7', 2) + Runner(2, '7', 1) + Runner(2, '7', 2);
  Write("RA", races);
  Write("SE", runners);
  Write("HR", Payout(1) + Payout(2));
  EXPECT_EQ(ReadRaceDayFiles(kDate, "06", kRaceFile | kRunnerFile | kPayoutFile).Error(), "");

  Write("SE", runners.substr(0, 3 * SE::kLength));
  RaceDayFiles races1 = ReadRaceDayFiles(kDate, "06", kRaceFile);
  EXPECT_EQ(races1.Error(), "") << "the race file is whole";
  EXPECT_TRUE(races1.RaceWhole(Key(2)));
  RaceDayFiles runners1 = ReadRaceDayFiles(kDate, "06", kRunnerFile);
  EXPECT_NE(runners1.Error().find("中山2Rの出走馬のレコードが2頭のうち1頭分しかありません"), std::string::npos);
  EXPECT_FALSE(runners1.RaceWhole(Key(2)));
  EXPECT_EQ(runners1.Records(kRunnerFile).size(), 3u * SE::kLength) << "the whole races' records are taken";

  Write("SE", runners);
  ASSERT_TRUE(sys::DeleteFile(PathOf("HR")));
  ASSERT_TRUE(sys::CreateDir(PathOf("HR")));
  const RaceDayFiles payouts = ReadRaceDayFiles(kDate, "06", kPayoutFile);
  EXPECT_EQ(payouts.Error(), "ファイルが壊れています: " + PathOf("HR") + "\nファイルの代わりにフォルダがあります");
  EXPECT_FALSE(payouts.RaceWhole(Key(1)));
  EXPECT_TRUE(ReadRaceDayFiles(kDate, "06", kRunnerFile).RaceWhole(Key(2)));
  ASSERT_TRUE(sys::RemoveDir(PathOf("HR")));
}

// The readers of a day's several kinds share one check of it, also while a
// piece of work holds the day: a reader of the runners is told nothing of the
// payouts, a later reader of the payouts is told their damage, and a change
// of a file is seen at the next read.
TEST_P(RaceDayFilesTest, OneCheckOfADayAnswersEachKindAsItsOwnCheckWould) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "under a hold" : "without a hold");
    std::optional<RaceDayFilesHeld> hold;
    if (held) hold.emplace();
    Write("RA", Race(1, '7', 1) + Race(2, '7', 1));
    Write("SE", Runner(1, '7', 1) + Runner(2, '7', 1));
    Write("HR", Payout(1));
    const RaceDayFiles runners = ReadRaceDayFiles(kDate, "06", kRunnerFile);
    EXPECT_EQ(runners.Error(), "");
    EXPECT_TRUE(runners.RaceWhole(Key(2)));
    const RaceDayFiles payouts = ReadRaceDayFiles(kDate, "06", kPayoutFile);
    EXPECT_NE(payouts.Error().find("中山2Rの払戻のレコードがありません"), std::string::npos) << payouts.Error();
    EXPECT_TRUE(payouts.RaceWhole(Key(1)));
    EXPECT_FALSE(payouts.RaceWhole(Key(2)));
    const RaceDayFiles again = ReadRaceDayFiles(kDate, "06", kRunnerFile);
    EXPECT_EQ(again.Error(), "");
    EXPECT_FALSE(again.File(kPayoutFile).found) << "the payout file is none of the runners' check";
    EXPECT_TRUE(again.Records(kPayoutFile).empty());
    if (held) continue;
    Write("HR", Payout(1) + Payout(2));
    EXPECT_EQ(ReadRaceDayFiles(kDate, "06", kRaceFile | kRunnerFile | kPayoutFile).Error(), "");
  }
}

// Both routes of the store's memory: the folder watch trusted, the stamps
// looked at.
INSTANTIATE_TEST_SUITE_P(Routes, RaceDayFilesTest, test::FileMemoryRoutes(), test::FileMemoryRouteName);

}  // namespace
}  // namespace tavrin
