// The past-time odds picker: the announce times of the open race listed
// newest first, and the time chosen.
#include "racecard/windows/odds_kako_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/folders.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "store/layouts_odds.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Race 11 at course 06 on 2026-12-13, with the JO1 day file a test writes.
class OddsKakoTest : public StartedProgramTest {
 protected:
  // These globals name the open race. ReadKakoTimes takes no arguments and finds the day file and
  // the race through them.
  void SetUp() override {
    StartedProgramTest::SetUp();
    RaceHiduke = "20261213";
    RaceJyoCD = "06";
    RaceNumStr = "11";
  }

  // The time is month, day, hour and minute in eight digits, without a year: "12131500" is 13
  // December, 15:00. Kind '0' makes a deleted record.
  static std::string Record(const std::string& jyo, const std::string& race, const std::string& time,
                            char kind = '1') {
    RecordBuilder b("O1", kind);
    b.Set(O1::JyoCD, jyo).Set(O1::RaceNum, race).Set(O1::HappyoTime, time);
    return b.Build();
  }

  // Both the year folder and the file name come from RaceHiduke, so a test that changes the date
  // must do so before calling this. The file is replaced as a whole.
  void WriteJO1(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    const std::string folder = JraDataDir + "/" + RaceHiduke.substr(0, 4) + "/JO1";
    ASSERT_TRUE(sys::ForceDirectories(folder));
    ASSERT_TRUE(sys::WriteWholeFile(folder + "/JO1" + RaceHiduke + ".dat", bytes));
  }
};

TEST_F(OddsKakoTest, ListsTheRacesTimesNewestFirstWithTheirRealDays) {
  WriteJO1({Record("06", "11", "12121500"), Record("06", "11", "12131030"), Record("06", "11", "12131500"),
            Record("05", "11", "12131600"),  // another course's race 11
            Record("06", "11", "12131700", '0'),  // deleted
            Record("06", "11", "12110900"), Record("06", "11", "12081000"), Record("06", "11", "12091000")});
  const KakoTimeList list = ReadKakoTimes();
  // The day label counts back from the race day: 12/13 is the day itself, 12/12 the day before,
  // 12/11 two days before, and the 9th and 8th are simply past. The entries match those in times
  // index by index.
  const std::vector<std::string> items{"当日 - 15:00", "当日 - 10:30", "前日 - 15:00", "前々日 - 09:00",
                                       "過去 - 10:00", "過去 - 10:00"};
  EXPECT_EQ(list.items, items);
  const std::vector<std::string> times{"12131500", "12131030", "12121500", "12110900", "12091000", "12081000"};
  EXPECT_EQ(list.times, times);
  EXPECT_FALSE(list.overflow);
}

TEST_F(OddsKakoTest, AnAnnounceDateAfterTheRaceDayIsOfTheYearBefore) {
  RaceHiduke = "20270105";
  // With the race on 5 January, 30 December can only belong to 2026. The order must use that year:
  // compared as plain text, "12301200" would come out as the newer one.
  WriteJO1({Record("06", "11", "01051200"), Record("06", "11", "12301200")});
  const KakoTimeList list = ReadKakoTimes();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0], "当日 - 12:00");
  EXPECT_EQ(list.times[1], "12301200");
}

TEST_F(OddsKakoTest, BeyondTheCapacityTheNewestTimesStay) {
  std::vector<std::string> records;
  for (int i = 0; i < 1200; ++i) {
    char time[9];
    // One time per minute from 00:00 to 19:59. The buffer holds eight digits and the closing zero.
    std::snprintf(time, sizeof time, "1213%02d%02d", i / 60, i % 60);
    records.push_back(Record("06", "11", time));
  }
  WriteJO1(records);
  const KakoTimeList list = ReadKakoTimes();
  EXPECT_TRUE(list.overflow);
  // The records are stored oldest first, so keeping the newest means dropping from the start:
  // minutes 0 to 47 go.
  ASSERT_EQ(list.items.size(), kKakoTimeCapacity);
  EXPECT_EQ(list.times.front(), "12131959");  // minute 1199
  EXPECT_EQ(list.times.back(), "12130048");   // minute 48: the 48 oldest left out
}

TEST_F(OddsKakoTest, WithoutTheDayFileOnlyTheHintIsListed) {
  // A missing day file gives an empty list, not an error.
  EXPECT_TRUE(ReadKakoTimes().items.empty());
  TOddsKakoForm form;
  form.FillKakoTimeBox();
  ASSERT_EQ(form.TimeBox.Items.Count(), 1);
  EXPECT_EQ(form.TimeBox.Items[0], "(時刻を選択してください)");
}

TEST_F(OddsKakoTest, ChoosingATimeTakesItsOwnDateAndTheHintKeepsTheWindowOpen) {
  WriteJO1({Record("06", "11", "12131030"), Record("06", "11", "12081000")});
  // Opens the window and selects two entries in turn. The result is noted between them, because
  // the second choice may already close the window.
  const auto pick = [](int first, int second, int& resultAfterFirst) {
    ut::ModalScript script;
    script.Then("TOddsKakoForm", [&](ui::TForm& f) {
      auto& form = static_cast<TOddsKakoForm&>(f);
      ut::Select(form.TimeBox, first);
      resultAfterFirst = form.ModalResult;
      ut::Select(form.TimeBox, second);
    });
    TOddsKakoForm form;
    const int result = form.ShowModal();
    EXPECT_EQ(script.Pending(), 0u);
    return result;
  };
  int afterHint = -1;
  // Entry 0 is the hint, so the times start at 1 and entry 2 is the older one, of 8 December. The
  // stored index counts the hint as well.
  EXPECT_EQ(pick(0, 2, afterHint), ui::mrOk);
  EXPECT_EQ(afterHint, ui::mrNone);
  EXPECT_EQ(KakoOddsTime, "12081000");
  EXPECT_EQ(KakoOddsIndex, 2);
  // Reopened while those odds are shown, the choice is preselected.
  KakoOddsMode = true;
  TOddsKakoForm again;
  again.FillKakoTimeBox();
  EXPECT_EQ(again.TimeBox.ItemIndex(), 2);
}

}  // namespace
}  // namespace tavrin
