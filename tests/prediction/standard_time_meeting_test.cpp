// A meeting of four race days, imported as a set-up does, and its table
// file: what the first request builds, what later requests add, and how a
// missing or damaged day is made good.
//
//   racecourse 06, meeting 03: days 1-4 on 2, 3, 9 and 10 March 2024
//   race 1  turf 1200 m 良, type 13, condition 10 (+0.4 s)
//   race 2  dirt 1200 m 稍重, type 14, open (+0.9 s)
//   race 3  turf 1600 m (never in a table)
//   eight runners a race; the two fastest make the race value
#include "prediction/standard_times.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "home/uma_ranking.h"
#include "prediction/standard_time_cache.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/prediction/kijun_store.h"
#include "tests/store/generated_world.h"
#include "tests/store/import_feed.h"
#include "views/seiseki_loader_parts.h"
#include "views/seiseki_records.h"
#include "views/uma2_graph.h"
#include "views/uma_panes.h"

namespace tavrin {
namespace {

using test::DayLine;

struct MeetingDay {
  const char* date;
  const char* nichiji;
};
constexpr MeetingDay kDays[] = {
    {"20240302", "01"}, {"20240303", "02"}, {"20240309", "03"}, {"20240310", "04"}};

std::string TimeText(int tenths) {
  char text[16];
  std::snprintf(text, sizeof text, "%d%03d", tenths / 600, tenths % 600);
  return text;
}

// The records of day d (1..4): the fastest runners run 0.1 s slower each day.
std::vector<std::string> DayRecords(int d) {
  const MeetingDay& day = kDays[d - 1];
  struct Race {
    int track, kyori, going;
    const char* syubetu;
    const char* jouken;
    int time, last3f;  // the fastest runner
  } races[] = {
      {11, 1200, 1, "13", "010", 700 + d, 350},
      {24, 1200, 2, "14", "999", 760 + d, 370},
      {11, 1600, 1, "13", "010", 960, 350},
  };
  std::vector<std::string> records;
  for (int num = 1; num <= 3; ++num) {
    const Race& r = races[num - 1];
    char key[20];
    std::snprintf(key, sizeof key, "%s0603%s%02d", day.date, day.nichiji, num);
    records.push_back(RecordBuilder("RA", '7')
                          .Set(RA::RaceKey, key)
                          .Set(RA::SyubetuCD, r.syubetu)
                          .Set(RA::KigoCD, "000")
                          .Set(RA::JyokenCD.At(5), r.jouken)
                          .Set(RA::Kyori, r.kyori)
                          .Set(RA::TrackCD, r.track)
                          .Set(RA::TorokuTosu, 8)
                          .Set(RA::SyussoTosu, 8)
                          .Set(RA::TenkoCD, 1)
                          .Set(RA::HassoTime, "1000")
                          .Set(r.track >= 23 ? RA::DirtBabaCD : RA::SibaBabaCD, r.going)
                          .Build());
    // The payouts a final result has (the result window shows none without).
    records.push_back(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
    for (int n = 1; n <= 8; ++n) {
      const int time = n == 1 ? r.time : n == 2 ? r.time + 3 : r.time + 20;
      const int last3f = n == 1 ? r.last3f : n == 2 ? r.last3f + 2 : r.last3f + 10;
      records.push_back(RecordBuilder("SE", '7')
                            .Set(SE::RaceKey, key)
                            .Set(SE::Umaban, n)
                            .Set(SE::KettoNum, 2020100000 + num * 10 + n)
                            .Set(SE::Time, TimeText(time))
                            .Set(SE::HaronTimeL3, last3f)
                            .Build());
    }
  }
  return records;
}

// The lines the meeting's days make (turf 良 and dirt 稍重 cells).
const std::string kLine1 = DayLine("01", "20240302", {"13280", "", "", "", "", "13620"});
const std::string kLine2 = DayLine("02", "20240303", {"13290", "", "", "", "", "13620"});
const std::string kLine3 = DayLine("03", "20240309", {"13290", "", "", "", "", "13630"});
const std::string kLine4 = DayLine("04", "20240310", {"13300", "", "", "", "", "13630"});
constexpr char kDay3Race[] = "2024030906030301";

class StandardTimeMeetingTest : public test::KijunStoreTest {
 protected:
  void SetUp() override {
    KijunStoreTest::SetUp();
    TestFeed feed(dir_.Path("feed"));
    for (int d = 1; d <= 4; ++d) {
      feed.Stored("RACE", std::string(kDays[d - 1].date) + "180000-RA.dat", DayRecords(d));
    }
    ASSERT_EQ(test::ImportStoredFeed(feed.Folder(), "RACE", host_), ImportOutcome::kDone);
  }

  static std::string RunnerFile(const char* date) { return DayFilePath(JraDataDir, "SE", date, "06"); }

  // Sets the data kind of race num of day d in the store.
  static void SetRaceKind(int d, int num, char kind) {
    const std::string path = DayFilePath(JraDataDir, "RA", kDays[d - 1].date, "06");
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    for (std::size_t at = 0; at + RA::kLength <= bytes.size(); at += RA::kLength) {
      if (bytes.compare(at + RA::RaceNum.pos - 1, 2, std::string(num < 10 ? "0" : "") + std::to_string(num)) == 0) {
        bytes[at + Head::DataKubun.pos - 1] = kind;
      }
    }
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  static std::vector<std::string> Table() { return TableLines("20240309", "06", "03").value_or(std::vector<std::string>{}); }
};

TEST_F(StandardTimeMeetingTest, TheFirstRequestBuildsTheMeetingsFinalDays) {
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
  // The asked day first, then earlier days backwards, then later ones.
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine2, kLine1, kLine4}));
  EXPECT_EQ(ReadKTHiduke(), "20240310");
  EXPECT_FALSE(WaitForm->Visible);

  // Later requests read the file: a day line is not computed again.
  std::vector<std::string> lines = Table();
  lines[1] = DayLine("03", "20240309", {"13400", "", "", "", "", "13630"});
  WriteTable("20240309", "06", "03", false, lines);
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3350);
  EXPECT_EQ(GetStandardTime("2024030306030201", "芝", "11", "良", faults_), 3290);
  EXPECT_EQ(GetStandardTime(kDay3Race, "ダ", "24", "稍", faults_), 3610);
  EXPECT_EQ(Table(), lines);
}

TEST_F(StandardTimeMeetingTest, ADayThatIsNotFinalIsAddedOnceItIs) {
  SetRaceKind(4, 2, '2');
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3290);
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine2, kLine1}));
  SetRaceKind(4, 2, '7');
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine2, kLine1, kLine4}));
}

TEST_F(StandardTimeMeetingTest, AMeetingWithNoFinalDayHasNoTableAndNoStandard) {
  for (int d = 1; d <= 4; ++d) SetRaceKind(d, 1, '2');
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 0);
  EXPECT_FALSE(TableLines("20240309", "06", "03"));
  EXPECT_EQ(ReadKTHiduke(), "00000000");
}

TEST_F(StandardTimeMeetingTest, ADayWhoseRunnersWereMissingIsComputedOnceTheyAreStored) {
  const std::string runners = RunnerFile("20240303");
  ASSERT_TRUE(sys::RenameFile(runners, runners + ".away"));
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine1, kLine4}));
  ASSERT_TRUE(sys::RenameFile(runners + ".away", runners));
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine1, kLine4, kLine2}));
}

// A day of the meeting whose runner file lost its last record (cut after a
// whole record) once made its line of the races left and stood in the
// table as right: it stays out, as a day not stored yet, its damage comes
// back to the caller, and the file is kept; once the file is whole again
// the next request adds the day.
TEST_F(StandardTimeMeetingTest, ADamagedDayStaysOutOfTheTableAndItsDamageComesBack) {
  const std::string runners = RunnerFile("20240303");
  const std::string whole = *sys::ReadWholeFile(runners);
  const std::string cut = whole.substr(0, whole.size() - SE::kLength);
  ASSERT_TRUE(ForgetStoreFile(runners));
  ASSERT_TRUE(sys::WriteWholeFile(runners, cut));
  StoreFaults faults;
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults), 3300);
  EXPECT_EQ(faults.Text(), "ファイルが壊れています: " + runners + "\n取り込んだときより短くなっています");
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine1, kLine4}));
  EXPECT_EQ(*sys::ReadWholeFile(runners), cut);

  ASSERT_TRUE(ForgetStoreFile(runners));
  ASSERT_TRUE(sys::WriteWholeFile(runners, whole));
  StoreFaults none;
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", none), 3300);
  EXPECT_EQ(none.Text(), "");
  EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine1, kLine4, kLine2}));
}

// While a run remembers the tables, a request takes the table its day had
// from memory (an edit behind the program's back is not seen), until a
// request writes that table's file again, the store moves on, or the run
// ends.
TEST_F(StandardTimeMeetingTest, ARememberedTableServesItsDayUntilItsFileIsWrittenOrTheStoreMoves) {
  const std::string day4Runners = RunnerFile("20240310");
  const auto editDay3 = [] {
    std::vector<std::string> lines = Table();
    ASSERT_GE(lines.size(), 2u);
    lines[1] = DayLine("03", "20240309", {"13400", "", "", "", "", "13630"});
    WriteTable("20240309", "06", "03", false, lines);
  };
  {
    StandardTimeTables run;
    ASSERT_TRUE(sys::RenameFile(day4Runners, day4Runners + ".away"));
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3290);
    EXPECT_EQ(Table(), (std::vector<std::string>{"100", kLine3, kLine2, kLine1}));
    editDay3();
    ASSERT_TRUE(sys::RenameFile(day4Runners + ".away", day4Runners));
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3290);
    EXPECT_EQ(GetStandardTime(kDay3Race, "ダ", "24", "稍", faults_), 3610);

    // Day 4's request adds its line to the file: day 3's table is read again.
    EXPECT_EQ(GetStandardTime("2024031006030401", "芝", "11", "良", faults_), 3350);
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3350);

    // The store moved on (an import): read again.
    editDay3();
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3350);
    std::vector<std::string> lines = Table();
    lines[1] = kLine3;
    WriteTable("20240309", "06", "03", false, lines);
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3350);
    ++StoreGeneration;
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
    editDay3();
  }
  // Without a run nothing is remembered.
  EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3350);
}

TEST_F(StandardTimeMeetingTest, ADamagedTableIsMadeGood) {
  struct Case {
    const char* name;
    std::string bytes;                   // the table file before the request
    std::vector<std::string> afterward;  // after it
  } cases[] = {
      {"another version: built afresh", "099\r\n" + DayLine("03", "20240309", {"19999"}) + "\r\n",
       {"100", kLine3, kLine2, kLine1, kLine4}},
      {"no version line: built afresh", kLine3 + "\r\n", {"100", kLine3, kLine2, kLine1, kLine4}},
      {"empty file: built afresh", "", {"100", kLine3, kLine2, kLine1, kLine4}},
      {"a broken day line is computed again",
       "100\r\n" + kLine3 + "\r\n" + kLine2.substr(0, 30) + "\r\n" + kLine1 + "\r\n" + kLine4 + "\r\n",
       {"100", kLine3, kLine1, kLine4, kLine2}},
      {"a broken cell drops its line", "100\r\n" + kLine3.substr(0, 10) + "1 290" + kLine3.substr(15) + "\r\n",
       {"100", kLine3, kLine2, kLine1, kLine4}},
  };
  const std::string path = KijunTimeFilePath("20240309", "06", "03", false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, c.bytes));
    EXPECT_EQ(GetStandardTime(kDay3Race, "芝", "11", "良", faults_), 3300);
    EXPECT_EQ(Table(), c.afterward);
  }
}

// Every caller of the standard times hands in the faults it tells: a day of
// the meeting whose runner file lost a runner stays out of the table, and
// the standard time of a race of another day shifts by it. The result
// window's SP figure once shifted without a word; the window, the horse
// ranking's run figure and the horse graph each name the runner file now.
TEST_F(StandardTimeMeetingTest, EveryCallerNamesTheDayItsStandardTimeLeftOut) {
  const std::string runners = RunnerFile("20240303");
  const std::string whole = *sys::ReadWholeFile(runners);
  ASSERT_TRUE(ForgetStoreFile(runners));
  ASSERT_TRUE(sys::WriteWholeFile(runners, whole.substr(0, whole.size() - SE::kLength)));
  const std::string race = *sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", "20240309", "06"));
  const std::string ra = race.substr(0, RA::kLength);
  const std::string se = sys::ReadWholeFile(RunnerFile("20240309"))->substr(0, SE::kLength);
  struct Caller {
    const char* name;
    std::function<StoreFaults()> call;
  };
  const Caller callers[] = {
      {"result window",
       [] {
         SeiLoad load;
         load.Key = kDay3Race;
         load.Records = ReadSeisekiRecords(kDay3Race);
         StoreFaults faults = load.Records.Faults;
         ReadSeisekiHeader(load, faults);
         EXPECT_GT(load.StandardTime, 0);
         return faults;
       }},
      {"horse ranking",
       [&] {
         StoreFaults faults;
         UmaRunFigure(kDay3Race, ra, se, faults);
         return faults;
       }},
      {"horse graph",
       [] {
         SenrekiRow row;
         row.SenrekiRaceKey = kDay3Race;
         row.SenrekiShibaDa = "芝";
         row.SenrekiTrackCD = "11";
         row.SenrekiBaba = "良";
         row.SenrekiAgari = "350";
         row.SenrekiTime = "1102";
         row.SenrekiKyori = 1200;
         StoreFaults faults;
         Uma2SpeedFigure(row, faults);
         return faults;
       }},
  };
  for (const Caller& caller : callers) {
    SCOPED_TRACE(caller.name);
    const StoreFaults faults = caller.call();
    EXPECT_EQ(faults.Text(), "ファイルが壊れています: " + runners + "\n取り込んだときより短くなっています");
    EXPECT_EQ(faults.OldestDay(), "20240303");
  }
}

}  // namespace
}  // namespace tavrin
