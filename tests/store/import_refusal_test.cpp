// The writer refuses at the door what breaks a race-day record's rules
// (store/race_record_rules.h): nothing of it is written, the store keeps
// what it held, and the import's report names each kind with its count.
// A record with the key of a stored or batched one is an update of it, as
// before, and what the service sends before the draw or abroad is filed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "store/import_run.h"
#include "store/import_tally.h"
#include "store/race_record_rules.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

// 京都12R of 31 October 2026; the same race number under another meeting.
constexpr char kRace[] = "2026103108030112";
// Differs from kRace in one pair of digits, 04 for 03. The date, the 08 after it and the final 12
// are the same, so the rules take it for the same race and refuse the second copy.
constexpr char kOtherMeeting[] = "2026103108040112";
constexpr char kAbroad[] = "20261031A0000001";
constexpr char kHorse[] = "2022104321";
constexpr char kNoHorse[] = "0000000000";

// The registered count is what runner numbers are checked against: once a race with the default 16
// is filed, its runner 17 is refused as kAboveRegistered.
std::string Race(char kind, const char* key, int registered = 16) {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, key).Set(RA::TorokuTosu, registered).Build();
}
// Number 0 and kNoHorse are allowed values here. Whether the writer takes them depends on the kind
// and the race: 0 is filed with kind 1 and refused with kind 7.
std::string Runner(char kind, const char* key, int umaban, const char* code = kHorse) {
  return RecordBuilder("SE", kind).Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::KettoNum, code).Build();
}
// Another pay gives a record with the same key but other bytes, which shows which of two copies
// was kept.
std::string Payout(char kind, const char* key, int pay = 470) {
  return RecordBuilder("HR", kind).Set(HR::RaceKey, key).Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), pay).Build();
}

// Hands records straight to the writer, with no import around it. The writer's state and
// JraDataDir are global and outlive a test, so both are put back before and after each one.
class ImportRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ResetRecordWriter();
  }
  void TearDown() override {
    ResetRecordWriter();
    JraDataDir.clear();
  }
  // The records of the store file of rec's kind and day, once written.
  std::vector<std::string> Stored(const std::string& rec) const {
    // Filed records may still wait in the batch, so they are flushed before the file is read.
    EXPECT_TRUE(FlushStoreFiles());
    std::vector<std::string> out;
    // A file that is not there reads as empty and gives an empty list, which is what a case
    // expects when nothing of that type was filed.
    const std::string bytes = sys::ReadWholeFile(RecordFilePath(JraDataDir, rec)).value_or("");
    const std::size_t length = rec.size();
    // The records in a store file stand back to back with no separator, so the file is cut in
    // steps of rec's own length.
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) out.push_back(bytes.substr(at, length));
    return out;
  }

  sys::test::TempDir dir_;
};

TEST_F(ImportRefusalTest, ARecordThatBreaksARuleIsNotWrittenAndItsRuleNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> before;  // filed first, each filed
    std::string refused;              // then this record
    RuleBreak rule;
  };
  const Case cases[] = {
      {"a finished runner numbered 00", {Race('7', kRace)}, Runner('7', kRace, 0), RuleBreak::kRunnerNumber},
      {"a finished runner numbered 99", {Race('7', kRace)}, Runner('7', kRace, 99), RuleBreak::kRunnerNumber},
      {"a card's runner numbered 00 after the draw", {Race('2', kRace)}, Runner('2', kRace, 0), RuleBreak::kRunnerNumber},
      {"a runner numbered 29", {}, Runner('5', kRace, 29), RuleBreak::kRunnerNumber},
      {"a runner numbered 17 of a race of 16", {Race('2', kRace)}, Runner('2', kRace, 17), RuleBreak::kAboveRegistered},
      {"a runner above the race's registered runners", {Race('7', kRace, 8)}, Runner('7', kRace, 9),
       RuleBreak::kAboveRegistered},
      {"a winner without its horse code", {Race('7', kRace)}, Runner('7', kRace, 1, kNoHorse), RuleBreak::kNoHorseCode},
      {"a quick result without a horse code", {Race('3', kRace)}, Runner('3', kRace, 2, kNoHorse),
       RuleBreak::kNoHorseCode},
      {"the race again under another meeting", {Race('7', kRace)}, Race('7', kOtherMeeting), RuleBreak::kRaceTwice},
      {"the race again in the same import's batch", {}, Race('1', kOtherMeeting), RuleBreak::kRaceTwice},
      {"the payout again under another meeting", {Payout('2', kRace)}, Payout('2', kOtherMeeting),
       RuleBreak::kPayoutTwice},
  };
  int store = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecordWriter();
    // A new folder for each case keeps the races stored by earlier cases from causing a refusal in
    // this one.
    JraDataDir = dir_.Path("JraData" + std::to_string(++store));
    std::vector<std::string> before = c.before;
    // The batch case: the first copy still waits in the batch when the second comes.
    if (c.rule == RuleBreak::kRaceTwice && c.before.empty()) before.push_back(Race('1', kRace));
    std::vector<std::string> held;  // what the refused record's file holds
    for (const std::string& rec : before) {
      ASSERT_EQ(FileRecord(rec, "RACE"), FileResult::kFiled);
      // Only records of the refused one's type share its file. A runner refused after its race was
      // filed therefore expects no records at all, since the race lies in another file.
      if (RecordType(rec) == RecordType(c.refused)) held.push_back(rec);
    }
    ASSERT_EQ(FileRecord(c.refused, "RACE"), FileResult::kRefused);
    // Asked right after the refusal, before another record is filed.
    EXPECT_EQ(RefusedRule(), c.rule);
    ASSERT_TRUE(FlushHeldFiles());
    EXPECT_EQ(Stored(c.refused), held);
  }
}

// The last record filed under a key replaces the earlier one. A runner is matched by its horse
// code when the draw changes its number from 0 to 5, and by its number when the update comes with
// a code of zeros.
TEST_F(ImportRefusalTest, UpdatesOfTheSameKeyAndWhatTheServiceSendsBeforeTheDrawOrAbroadAreFiled) {
  struct Case {
    const char* name;
    std::vector<std::string> records;  // filed in turn, each filed
    std::string probe;                 // a record of the file to look at
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a payout twice in one import is one record, the later", {Payout('1', kRace), Payout('2', kRace, 999)},
       Payout('2', kRace), {Payout('2', kRace, 999)}},
      {"a race updated under its key", {Race('1', kRace), Race('2', kRace), Race('7', kRace)}, Race('1', kRace),
       {Race('7', kRace)}},
      {"runners before the draw have no number", {Race('1', kRace), Runner('1', kRace, 0)}, Runner('1', kRace, 0),
       {Runner('1', kRace, 0)}},
      {"the draw numbers the entered runner", {Runner('1', kRace, 0), Runner('2', kRace, 5)}, Runner('1', kRace, 0),
       {Runner('2', kRace, 5)}},
      {"a card's update known by its number alone", {Runner('2', kRace, 5), Runner('2', kRace, 5, kNoHorse)},
       Runner('2', kRace, 5), {Runner('2', kRace, 5, kNoHorse)}},
      {"a runner of a race the store lacks yet", {Runner('7', kRace, 12)}, Runner('7', kRace, 12),
       {Runner('7', kRace, 12)}},
      {"a horse abroad without a number or a horse code", {Runner('1', kAbroad, 1), Runner('B', kAbroad, 1, kNoHorse)},
       Runner('1', kAbroad, 1), {Runner('B', kAbroad, 1, kNoHorse)}},
  };
  int store = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRecordWriter();
    JraDataDir = dir_.Path("JraData" + std::to_string(++store));
    for (const std::string& rec : c.records) ASSERT_EQ(FileRecord(rec, "RACE"), FileResult::kFiled);
    ASSERT_TRUE(FlushHeldFiles());
    // The probe only picks the file and the record length. Its bytes need not be stored: the
    // payout probe pays 470 while the file holds the one of 999.
    EXPECT_EQ(Stored(c.probe), c.expected);
  }
}

// An import through the engine: the records refused are counted by kind and
// told with what came in; the rest of the race is stored.
class ImportRefusalReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    ui::Init(host_);
    JraDataDir = dir_.Path() + "/JraData";
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    // The callback returns a fixed time at the end of 2099, later than the times in the names of
    // the feed's files, so the result does not hang on the day the test is run.
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
  }
  void TearDown() override {
    // Members are destroyed only after TearDown, so host_, dir_ and feed_ still exist while the
    // import's globals are reset.
    ResetImportGlobals();
    ui::Shutdown();
  }
  // Drives an import slice by slice and moves the headless host on by 1 between slices, until the
  // outcome is something other than kGoOn.
  ImportStep Import(const std::string& specs) {
    JVRealtimeSpec = specs;
    EXPECT_TRUE(StartJVRun());
    ImportStep step = RunJVSlice();
    // The limit of 60000 rounds keeps an import that never ends from hanging the test. The step
    // returned is then still kGoOn, and the caller's check for kDone fails.
    for (int t = 0; step.outcome == ImportOutcome::kGoOn && t < 60000; ++t) {
      host_.Advance(1);
      step = RunJVSlice();
    }
    return step;
  }

  // Declared first because home_ and feed_ build their paths from it. Members are destroyed in
  // reverse order, so the folder outlives both.
  sys::test::TempDir dir_;
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
  TestFeed feed_{dir_.Path() + "/feed"};
};

// The race has 3 registered runners. Of the five runners sent, 0 and 99 are bad numbers and 4 is
// above 3, which leaves two. The race must be filed before its runners, or the limit of 3 would
// not be known yet.
TEST_F(ImportRefusalReportTest, TheReportNamesEachKindRefusedWithItsCount) {
  feed_.Stored("RACE", "20261031180000-RA.dat", {Race('7', kRace, 3), Race('7', kOtherMeeting, 3)});
  feed_.Stored("RACE", "20261031180001-SE.dat",
               {Runner('7', kRace, 1), Runner('7', kRace, 2, "2022104322"), Runner('7', kRace, 0, "2022104323"),
                Runner('7', kRace, 99, "2022104324"), Runner('7', kRace, 4, "2022104325")});
  feed_.Stored("RACE", "20261031180002-HR.dat", {Payout('2', kRace), Payout('2', kOtherMeeting)});
  const ImportStep step = Import("RACE");
  ASSERT_EQ(step.outcome, ImportOutcome::kDone);
  // The race, its runners and its payout count as one result, and the refused copy under
  // kOtherMeeting does not add a second.
  EXPECT_EQ(ImportTallyLines(JVRun.tally),
            (std::vector<std::string>{"JRA-VANデータを取り込みました。", "成績…1レース",
                                      "取り込まなかったレコード：馬番が正しくない出走馬…2件",
                                      "取り込まなかったレコード：馬番が登録頭数を超える出走馬…1件",
                                      "取り込まなかったレコード：同じレースが2件になるレース…1件",
                                      "取り込まなかったレコード：同じレースが2件になる払戻…1件"}));
  // Nothing is flushed here, so an import that reports kDone must already have written its
  // records.
  const std::string runners = sys::ReadWholeFile(JraDataDir + "/2026/SE/SE20261031.dat").value_or("");
  EXPECT_EQ(runners, Runner('7', kRace, 1) + Runner('7', kRace, 2, "2022104322"));
}

}  // namespace
}  // namespace tavrin
