#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "racecard/kako_trend.h"
#include "racecard_view/kako_page.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "views/windows/entry.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

class KakoPageTest : public CardPageTest {
 protected:
  void SetUp() override {
    CardPageTest::SetUp();
    JraDataDir = Home() + "/JraData";
    RaceRyaku3 = "エリ女";
    RaceGrade = "[ＧⅠ]";
    RaceHiduke = "20251116";
  }
  // One final race of the name on date, with a win payout.
  void WriteRace(const std::string& date, int winPay) {
    const std::string key = date + "05050811";
    WriteDay("RA", date,
             RecordBuilder("RA", '7')
                 .Set(RA::RaceKey, key)
                 .SetZen(RA::Ryakusyo3, "エリ女")
                 .Set(RA::JyokenCD.At(5), "999")
                 .Set(RA::Kyori, 2200)
                 .Set(RA::TrackCD, "17")
                 .Set(RA::SyussoTosu, 18)
                 .Build());
    WriteDay("HR", date, RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::PayTansyoPay.At(1), winPay).Build());
  }
  void WriteDay(std::string_view type, const std::string& date, const std::string& record) {
    const std::string path = DayFilePath(JraDataDir, type, date, "05");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, record));
  }
  ui::TImage& Kako() { return MainForm->KakoPage->KakoImg; }
  // The conditions cell of row (0 the previous year, at the bottom).
  static ui::TRect JoukenCell(int row) {
    const int top = 18 + 45 * (9 - row);
    return ui::Rect(51, top + 1, 188, top + 44);
  }
};

// Rows are built from the latest year back and end at the first year
// without the race; the averages cover the years found before it.
TEST_F(KakoPageTest, RowsEndAtTheFirstYearWithoutTheRace) {
  WriteRace("20241110", 300);
  WriteRace("20231112", 501);
  WriteRace("20211114", 900);  // beyond the missing year: never reached
  LoadKakoTrend();
  EXPECT_TRUE(KakoLoaded);
  EXPECT_EQ(KakoRowCount, 2);
  EXPECT_EQ(KakoRows[1].raceKey, "2023111205050811");
  EXPECT_EQ(KakoRows[2].year, "2022");
  EXPECT_FALSE(KakoRows[2].HasData());
  EXPECT_EQ(KakoRows[3].year, "");
  EXPECT_EQ(MainForm->KakoPage->KKHeikinTanLbl.Caption, "平均単勝配当   401円");
  EXPECT_EQ(MainForm->KakoPage->KKHeikinRenLbl.Caption, "平均馬連配当");
  PaintKakoPage();
  for (int row = 0; row <= 2; ++row) EXPECT_GT(CountInk(Kako(), JoukenCell(row)), 20) << row;
  EXPECT_EQ(CountInk(Kako(), JoukenCell(3)), 0);
  // The year cell is green on every row, searched or not.
  EXPECT_EQ(Pixel(Kako(), 3, 18 + 45 * 9 + 40), ui::RGB(176, 255, 176));
  EXPECT_EQ(Pixel(Kako(), 3, 18 + 40), ui::RGB(176, 255, 176));
}

TEST_F(KakoPageTest, BuiltOncePerOpenedRace) {
  WriteRace("20241110", 300);
  LoadKakoTrend();
  WriteRace("20231112", 500);
  LoadKakoTrend();
  EXPECT_EQ(KakoRowCount, 1);
  KakoLoaded = false;
  LoadKakoTrend();
  EXPECT_EQ(KakoRowCount, 2);
}

// Only a found year's row lights up and opens its race's result.
TEST_F(KakoPageTest, FoundRowsLightUpAndOpenTheirResult) {
  WriteRace("20241110", 300);
  LoadKakoTrend();
  std::vector<std::string> opened;
  const auto saved = ViewsEntry.ShowPastRaceResult;
  ViewsEntry.ShowPastRaceResult = [&](const std::string& key, const std::string&) { opened.push_back(key); };
  struct Case {
    int y;  // on the image
    int hover;
    ui::TCursor cursor;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {18 + 45 * 9 + 20, 0, ui::crHandPoint, {"2024111005050811"}},
      {18 + 45 * 8 + 20, 1, ui::crDefault, {}},  // the year without the race
      {18 + 45 * 2 + 20, 7, ui::crDefault, {}},
  };
  for (const Case& c : cases) {
    opened.clear();
    KakoImgMouseMove(300, c.y);
    EXPECT_EQ(KakoHoverRow, c.hover) << c.y;
    EXPECT_EQ(Kako().Cursor, c.cursor) << c.y;
    if (c.hover == 0) {
      EXPECT_GT(CountColor(Kako(), JoukenCell(0), ui::RGB(255, 255, 192)), 1000);
    }
    KakoImgClick();
    EXPECT_EQ(opened, c.opened) << c.y;
  }
  // Off the rows the light goes out.
  KakoImgMouseMove(300, 18 + 45 * 9 + 20);
  KakoImgMouseMove(20, 5);
  EXPECT_EQ(KakoHoverRow, -1);
  EXPECT_EQ(CountColor(Kako(), JoukenCell(0), ui::RGB(255, 255, 192)), 0);
  ViewsEntry.ShowPastRaceResult = saved;
}

}  // namespace
}  // namespace tavrin
