/*
 * Checks how a store's race-day lists alone give back the set-up level and the import stamps when
 * the settings are lost. The tests write small lists into a temporary store, read the first and
 * last stored day from them, and derive a level and a stamp from those days and a fixed today of
 * 20261211. The last tests run the whole recovery, which leaves its results in the settings
 * globals and returns a record from which the user's message lines are made.
 */
#include "store/setup_recovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "core/settings.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

class SetupRecoveryTest : public ::testing::Test {
 protected:
  // The stamps, the level and the store folder are globals, so they are reset before and after
  // each test; otherwise one test's recovered values would pass for the next one's.
  void SetUp() override {
    ResetSettingsGlobals();
    JraDataDir = dir_.Path("JraData");
  }
  void TearDown() override {
    ResetSettingsGlobals();
    JraDataDir.clear();
  }

  // A race-day list of year holding days (yyyymmdd each), newest first as
  // the store keeps it.
  void List(const std::string& year, const std::vector<std::string>& days) {
    // A failed ASSERT here leaves only this helper, and the calling test runs on with the failure
    // recorded.
    const std::string path = RaceDayListFilePath(JraDataDir, year);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    std::vector<std::string> lines;
    // Text follows the date, so the reader has to take the day from the front of the line.
    for (const std::string& day : days) lines.push_back(day + "土 12R");
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }

  sys::test::TempDir dir_;
};

TEST_F(SetupRecoveryTest, TheRaceDaysAreReadFromTheListsOfTheYearFolders) {
  EXPECT_TRUE(ReadStoredRaceDays(JraDataDir).first.empty()) << "no store";
  List("2025", {"20251228", "20250105"});
  List("2026", {"20261213", "20261212"});
  // Written after the later years, so the expected first day cannot come from the order in which
  // the lists were made.
  List("2024", {"20241222"});
  // Not a year folder, and a line of another year: neither counts.
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/TK"));
  ASSERT_TRUE(sys::WriteLines(JraDataDir + "/TK/RAList2030.dat", {"20300101"}));
  List("2023", {"20991231", "junk"});
  const StoredRaceDays days = ReadStoredRaceDays(JraDataDir);
  EXPECT_EQ(days.first, "20241222");
  EXPECT_EQ(days.last, "20261213");
}

TEST_F(SetupRecoveryTest, TheStoresYearsAndTheRaceStampTellTheSetUpState) {
  struct Case {
    const char* name;
    StoredRaceDays days;
    const char* raceStamp;
    int level;
  };
  // An unfinished set-up is its finished level plus 90: a first day of 20241214 gives 4 with a
  // RACE stamp of 20261211110000, but 94 with 20241211000000, which lies before that day.
  const Case cases[] = {
      {"minimal, read through", {"20241214", "20261213"}, "20261211110000", 4},
      {"minimal, RACE still at its start", {"20241214", "20250301"}, "20241211000000", 94},
      {"minimal, RACE stamp lost", {"20241214", "20261213"}, "00000000000000", 94},
      {"10-year, read through", {"20161217", "20261213"}, "20261211110000", 6},
      {"10-year, interrupted", {"20161217", "20200105"}, "20161211000000", 96},
      {"full, read through", {"19860105", "20261213"}, "20261211110000", 5},
      {"full, interrupted", {"19860105", "19990105"}, "00000000000000", 95},
      {"nothing stored", {"", ""}, "20261211110000", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetupLevelFromStore(c.days, c.raceStamp, "20261211"), c.level);
  }
}

TEST_F(SetupRecoveryTest, AStampLostWithItsBackupStartsAtTheLastStoredDayNotLaterThanToday) {
  // The lists can hold coming race days: 20261213 is past today, so the stamp is cut back to
  // 20261211, while 20261206 is kept.
  EXPECT_EQ(StampFromStore({"20241214", "20261213"}, "20261211"), "20261211000000");
  EXPECT_EQ(StampFromStore({"20241214", "20261206"}, "20261211"), "20261206000000");
}

TEST_F(SetupRecoveryTest, RecoveryPutsBackTheStampsFirstThenTheState) {
  List("2024", {"20241222", "20241214"});
  List("2026", {"20261213"});
  // DIFN is not among the lost specs passed below, so its stamp must survive.
  ImportStamp[kSpecDIFN] = "20261209230000";
  const SetupRecovery recovery = RecoverSetupFromStore(true, {kSpecRACE, kSpecYSCH}, "20261211");
  EXPECT_TRUE(recovery.level);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20261211000000");
  EXPECT_EQ(ImportStampBackup[kSpecRACE], "20261211000000");
  EXPECT_EQ(ImportStamp[kSpecYSCH], "20261211000000");
  EXPECT_EQ(ImportStamp[kSpecDIFN], "20261209230000") << "a stamp that was not lost stays";
  EXPECT_EQ(JVSetupLevel, 4) << "the RACE stamp put back lies after the first race day";
  EXPECT_EQ(SetupRecoveryLines(recovery),
            (std::vector<std::string>{"取り込んだデータ（JraData）から、次の設定を戻しています：",
                                      "・セットアップの状態：最小セットアップが完了しています",
                                      "・データの取り込み日時：2026/12/11 から取り込み直します"}));
}

TEST_F(SetupRecoveryTest, AStoreWithoutRaceDaysGivesNothingBack) {
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/RA"));
  const SetupRecovery recovery = RecoverSetupFromStore(true, {kSpecRACE}, "20261211");
  EXPECT_FALSE(recovery.level);
  EXPECT_TRUE(recovery.stamps.empty());
  EXPECT_EQ(JVSetupLevel, 0);
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
  EXPECT_TRUE(SetupRecoveryLines(recovery).empty());
}

}  // namespace
}  // namespace tavrin
