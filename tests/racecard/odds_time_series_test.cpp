/*
 * Checks what the two loaders put into the global odds arrays: one reads the 70 and 50 minute
 * snapshots and grades how the current win odds have moved against them, the other picks the
 * time-series record announced at KakoOddsTime. A test writes store files, sets the globals that
 * serve as input and only then loads. A race must be opened before its runners are marked as
 * scratched, because OpenRace clears those marks.
 */
#include "racecard/odds_time_series.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "store/layouts_odds.h"
#include "store/odds_snapshot.h"
#include "tests/racecard/odds_fixture.h"

namespace tavrin {
namespace {

// LoadSnapshotOdds and LoadJikeiretsuOdds, which met no damaged store file.
void LoadSnapshots() {
  // Fresh faults for each load, so that what is found comes from this call. A snapshot file that
  // does not exist must leave no fault either, as WithoutSnapshotsEverythingStays loads through
  // here.
  StoreFaults faults;
  LoadSnapshotOdds(faults);
  EXPECT_EQ(faults.Text(), "");
}
void LoadTimeSeries() {
  StoreFaults faults;
  LoadJikeiretsuOdds(faults);
  EXPECT_EQ(faults.Text(), "");
}

class OddsTimeSeriesTest : public test::OddsTest {
 protected:
  // Writes snapshot n (70 or 50) of the open race with the raw win odds of
  // horses 1...
  void WriteSnapshot(int n, const std::vector<std::string>& odds) {
    RecordBuilder b = Odds("O1", OpenRaceKey, '1');
    for (std::size_t i = 1; i <= odds.size(); ++i) b.Set(O1::TansyoOdds.At(static_cast<int>(i)), odds[i - 1]);
    // WriteFile appends, so a second call for the same n would leave two records in the file.
    WriteFile(OddsSnapshotFilePath(JraDataDir, OpenRaceKey, n), {b.Build()});
  }

  std::string TimeSeriesFile(const std::string& kind) const {
    return JraDataDir + "/2024/" + kind + "/" + kind + "20240526.dat";
  }

  // A time-series O1 record of race 11 at racecourse jyo announced at time:
  // win odds of horse n are base + n tenths, place odds base + n to
  // base + 2n, bracket pairs and quinella pairs base.
  static std::string TimeSeriesO1(const std::string& jyo, const std::string& time, int base, char kind = '1') {
    // The key can differ from kKey only in the racecourse, so two races can share the day and the
    // race number 11.
    RecordBuilder b = Odds("O1", "20240526" + jyo + "021211", kind);
    b.Set(O1::HappyoTime, time);
    for (int n = 1; n <= 18; ++n) {
      b.Set(O1::TansyoOdds.At(n), base + n).Set(O1::FukusyoOddsLow.At(n), base + n);
      b.Set(O1::FukusyoOddsHigh.At(n), base + 2 * n);
    }
    for (int k = 1; k <= kWakurenCount; ++k) b.Set(O1::WakurenOdds.At(k), base);
    // The totals differ by one, so a total read from the wrong field shows.
    b.Set(O1::TotalHyosuTansyo, base).Set(O1::TotalHyosuFukusyo, base + 1).Set(O1::TotalHyosuWakuren, base + 2);
    return b.Build();
  }

  static std::string TimeSeriesO2(const std::string& jyo, const std::string& time, int base) {
    RecordBuilder b = Odds("O2", "20240526" + jyo + "021211", '1');
    b.Set(O2::HappyoTime, time);
    for (int k = 1; k <= kUmarenCount; ++k) b.Set(O2::UmarenOdds.At(k), base);
    b.Set(O2::TotalHyosuUmaren, base + 3);
    return b.Build();
  }
};

struct GradeCase {
  const char* name;
  const char* current;  // raw win odds now
  bool scratched;
  const char* grade;
};

// Snapshots 10.0 (70 minutes) and 12.0 (50 minutes): their mean is 11.0.
TEST_F(OddsTimeSeriesTest, GradesCompareTheCurrentOddsWithTheSnapshotMean) {
  // The mean is 110 in tenths, and four cases sit on the limits: 44 is 40 %, 66 is 60 %, 176 is
  // 160 % and 198 is 180 %, each already in the grade further from Ｂ. 67 is just above 60 % and
  // stays Ｂ.
  const std::vector<GradeCase> cases = {
      {"fell to 40 %", "0044", false, "Ｓ"},  {"fell to 36 %", "0040", false, "Ｓ"},
      {"fell to 60 %", "0066", false, "Ａ"},  {"fell to 55 %", "0060", false, "Ａ"},
      {"a little below", "0067", false, "Ｂ"}, {"unchanged", "0110", false, "Ｂ"},
      {"rose to 160 %", "0176", false, "Ｃ"}, {"rose to 164 %", "0180", false, "Ｃ"},
      {"rose to 180 %", "0198", false, "Ｄ"}, {"rose to 182 %", "0200", false, "Ｄ"},
      {"no current odds", "----", false, "Ｂ"}, {"scratched", "0040", true, "Ｂ"},
  };
  OpenRace(kKey, static_cast<int>(cases.size()));
  std::vector<std::string> s70(cases.size(), "0100"), s50(cases.size(), "0120");
  WriteSnapshot(70, s70);
  WriteSnapshot(50, s50);
  for (std::size_t n = 1; n <= cases.size(); ++n) {
    TanOddsArr[n] = cases[n - 1].current;
    IjouArr[n] = cases[n - 1].scratched ? 1 : 0;
  }
  LoadSnapshots();
  for (std::size_t n = 1; n <= cases.size(); ++n) {
    SCOPED_TRACE(cases[n - 1].name);
    EXPECT_EQ(Tan70Arr[n], "0100");
    EXPECT_EQ(Tan70DispArr[n], "10.0");
    EXPECT_EQ(Tan50DispArr[n], "12.0");
    EXPECT_EQ(OddsHendouArr[n], cases[n - 1].grade);
  }
}

TEST_F(OddsTimeSeriesTest, OneSnapshotStandsForBoth) {
  OpenRace(kKey, 3);
  WriteSnapshot(70, {"0100", "0100", "----"});
  Tan50Arr[1] = "0999";
  TanOddsArr[1] = "0040";
  // 170 % of the one snapshot gives Ｃ. Counting the missing one as zero would halve the mean to 50
  // and give 340 %, a Ｄ.
  TanOddsArr[2] = "0170";
  TanOddsArr[3] = "0010";
  LoadSnapshots();
  EXPECT_EQ(OddsHendouArr[1], "Ｓ");
  EXPECT_EQ(OddsHendouArr[2], "Ｃ");
  EXPECT_EQ(OddsHendouArr[3], "Ｂ");  // no snapshot odds of its own
  EXPECT_EQ(Tan50Arr[1], "0999");  // the missing snapshot's odds stay
}

TEST_F(OddsTimeSeriesTest, WithoutSnapshotsEverythingStays) {
  Tan70Arr[1] = "0100";
  OddsHendouArr[1] = "Ａ";
  // Graded against the old 0100 this would be 400 %, a Ｄ, so the Ａ that stays shows that no
  // grading ran.
  TanOddsArr[1] = "0400";
  LoadSnapshots();
  EXPECT_EQ(Tan70Arr[1], "0100");
  EXPECT_EQ(OddsHendouArr[1], "Ａ");
}

TEST_F(OddsTimeSeriesTest, EachRaceOfTheSameNumberShowsItsOwnTimeSeriesRecord) {
  OpenRace(kKey, 18);
  // The other racecourse comes first with the same time, so a search by time alone would stop at
  // base 300. For 05 neither base 200, of another time, nor base 100, of kind 0, may be shown, but
  // base 400.
  WriteFile(TimeSeriesFile("JO1"), {TimeSeriesO1("08", "05261400", 300), TimeSeriesO1("05", "05261350", 200),
                                    TimeSeriesO1("05", "05261400", 100, '0'), TimeSeriesO1("05", "05261400", 400)});
  WriteFile(TimeSeriesFile("JO2"), {TimeSeriesO2("08", "05261400", 3000), TimeSeriesO2("05", "05261400", 4000)});
  struct RaceCase {
    const char* jyo;
    int o1;
    int o2;
  };
  for (const RaceCase& c : {RaceCase{"05", 400, 4000}, RaceCase{"08", 300, 3000}}) {
    SCOPED_TRACE(c.jyo);
    // OpenRaceKey keeps racecourse 05 in both rounds, so the loader has to go by RaceJyoCD.
    RaceJyoCD = c.jyo;
    KakoOddsTime = "05261400";
    LoadTimeSeries();
    EXPECT_EQ(JkTanOddsArr[1], "0" + std::to_string(c.o1 + 1));
    EXPECT_EQ(JkFukuHighArr[18], "0" + std::to_string(c.o1 + 36));
    EXPECT_EQ(JkWakurenArr[WakurenIndex(8, 8)], "00" + std::to_string(c.o1));
    EXPECT_EQ(JkUmarenArr[UmarenIndex(17, 18)], "00" + std::to_string(c.o2));
    EXPECT_EQ(JkHyouWakuren, c.o1 + 2);
    EXPECT_EQ(JkHyouUmaren, c.o2 + 3);
    EXPECT_EQ(JkNinkiArr[1], "１");
    EXPECT_EQ(JkNinkiArr[18], "18");
    // Seventeen partners at the same odds: the last fifteen of the 100
    // units go to the first partners, so the lowest payout has five.
    EXPECT_EQ(JkGouseiUmarenArr[1], c.o2 == 4000 ? "20.0" : "15.0");
  }
}

TEST_F(OddsTimeSeriesTest, NoRecordForTheTimeEmptiesTheTimeSeries) {
  OpenRace(kKey, 4);
  WriteFile(TimeSeriesFile("JO1"), {TimeSeriesO1("05", "05261400", 100)});
  WriteFile(TimeSeriesFile("JO2"), {TimeSeriesO2("05", "05261400", 4000)});
  KakoOddsTime = "05261400";
  LoadTimeSeries();
  // The arrays must be filled first, else finding them empty after the second load would prove
  // nothing.
  ASSERT_EQ(JkTanOddsArr[1], "0101");

  // Ten minutes past the only record: the time has to match, and the earlier record does not stand
  // in.
  KakoOddsTime = "05261410";
  LoadTimeSeries();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(JkTanOddsArr[n], "");
    EXPECT_EQ(JkFukuDispArr[n], "");
    EXPECT_EQ(JkGouseiUmarenArr[n], " 0.0");
    EXPECT_EQ(JkNinkiArr[n], "--");
  }
  EXPECT_EQ(JkUmarenArr[1], "");
  EXPECT_EQ(JkWakurenArr[WakurenIndex(1, 2)], "");
  EXPECT_EQ(JkHyouTan, 0);
  EXPECT_EQ(JkHyouUmaren, 0);
}

TEST_F(OddsTimeSeriesTest, TheQuinellaSeriesIsReadOnlyBesideAWinSeries) {
  OpenRace(kKey, 4);
  // This record matches race and time, so it is the lack of a win series that has to keep it out.
  WriteFile(TimeSeriesFile("JO2"), {TimeSeriesO2("05", "05261400", 4000)});
  KakoOddsTime = "05261400";
  LoadTimeSeries();
  EXPECT_EQ(JkUmarenArr[1], "");
  EXPECT_EQ(JkHyouUmaren, 0);
}

}  // namespace
}  // namespace tavrin
