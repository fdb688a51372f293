// A jockey's rates and affiliation from the jockey's record.
#include "racecard/jockey_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "racecard/race_card_state.h"
#include "store/layouts_master.h"
#include "store/record_builder.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

// GetKishuStats, which met no damaged store file.
void KishuStats(const std::string& code, std::int32_t& win, std::int32_t& topThree, std::string& affiliation) {
  // Each lookup gets a fault list of its own, so a fault from an earlier call can't be blamed on
  // this one.
  StoreFaults faults;
  GetKishuStats(code, win, topThree, affiliation, faults);
  EXPECT_EQ(faults.Text(), "");
}

class JockeyStatsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The day is set before UpdateNowStamp runs, and the race date is the same day: 2026 is this
    // year for the records below and 2025 is last year.
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    RaceHiduke = "20261213";
  }
};

// A jockey record of code with this year's and last year's flat counts.
std::string Jockey(const std::string& code, const std::vector<int>& thisYear, const std::vector<int>& lastYear,
                   const char* tozai, const char* fileYear = "2026") {
  RecordBuilder b("KS");
  b.Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), fileYear).Set(KS::TozaiCD, tozai);
  // A year's block is six counts of six digits, so place 3 starts 12 characters after the block's
  // pos. Both vectors must hold six counts, as their length is not checked.
  for (int place = 1; place <= 6; ++place) {
    const Field year1 = KS::ChakuKaisuHeichi.At(1);
    const Field year2 = KS::ChakuKaisuHeichi.At(2);
    b.Set(Field{year1.pos + 6 * (place - 1), 6, FieldKind::kDigits}, thisYear[place - 1]);
    b.Set(Field{year2.pos + 6 * (place - 1), 6, FieldKind::kDigits}, lastYear[place - 1]);
  }
  return b.Build();
}

TEST_F(JockeyStatsTest, JockeyRatesCountBothYearsAndNeedThirtyRides) {
  const std::string path = YearFilePath(JraDataDir, "KS", "2026");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  // The first jockey has 3+2+1+2+2+5 = 15 rides this year and 2+1+1+1+1+9 = 15 last year, 30
  // together. The second has one ride fewer and loses the rates (-1) but keeps the affiliation.
  ASSERT_TRUE(sys::WriteWholeFile(path, Jockey("01001", {3, 2, 1, 2, 2, 5}, {2, 1, 1, 1, 1, 9}, "1") +
                                            Jockey("01002", {3, 2, 1, 2, 2, 4}, {2, 1, 1, 1, 1, 9}, "2") +
                                            Jockey("01003", {1, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0}, "9")));
  struct Case {
    const char* name;
    const char* code;
    int win, topThree;
    const char* affiliation;
  } cases[] = {
      // 30 rides: 5 wins (166.7 -> 167), 10 in the top three (333.3 -> 333).
      {"thirty rides", "01001", 167, 333, "美浦"},
      {"twenty-nine rides", "01002", -1, -1, "栗東"},
      {"unknown affiliation", "01003", -1, -1, "不明"},
      {"no record", "09999", -1, -1, ""},
      {"no code", "     ", -1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects these start values, so an output left untouched shows: without a record both
    // rates must become -1 and the affiliation empty.
    std::int32_t win = 0, topThree = 0;
    std::string affiliation = "x";
    KishuStats(c.code, win, topThree, affiliation);
    EXPECT_EQ(win, c.win);
    EXPECT_EQ(topThree, c.topThree);
    EXPECT_EQ(affiliation, c.affiliation);
  }
}

TEST_F(JockeyStatsTest, JockeyRecordIsTakenFromLastYearsFileAndAFiledOneCountsAtOnce) {
  // 30 rides, 6 wins (200.0), 12 in the top three (400.0).
  const std::vector<int> counts{6, 4, 2, 3, 3, 12}, none{0, 0, 0, 0, 0, 0};
  // The record's year is 2025 while the clock stands in 2026, so the lookup must go back to the
  // year before to find it.
  ASSERT_EQ(StoreRecordNow(Jockey("01005", counts, none, "2", "2025")), FileResult::kFiled);
  std::int32_t win = 0, topThree = 0;
  std::string affiliation;
  KishuStats("01005", win, topThree, affiliation);
  EXPECT_EQ(win, 200);
  EXPECT_EQ(topThree, 400);
  EXPECT_EQ(affiliation, "栗東");

  // Asking before the record exists is the point: the miss must not be remembered, or the same
  // lookup after the filing would still come back empty.
  KishuStats("01006", win, topThree, affiliation);
  ASSERT_EQ(affiliation, "");
  ASSERT_EQ(StoreRecordNow(Jockey("01006", counts, none, "1")), FileResult::kFiled);
  KishuStats("01006", win, topThree, affiliation);
  EXPECT_EQ(win, 200);
  EXPECT_EQ(affiliation, "美浦");
}

}  // namespace
}  // namespace tavrin
