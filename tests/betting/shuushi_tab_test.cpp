// The balance tab: the day list of a year with its main races, the totals of
// the selected day, the breakdowns of the year and their orders, and file
// failures that must not leave the tab blocked.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "betting/balance_page.h"
#include "betting/balance_tab.h"
#include "betting/shuushi_breakdown.h"
#include "betting/shuushi_days.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "prediction/kaime_payout_rows.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/shuushi_fixture.h"
#include "tests/core/open_faults.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

TEST(ShuushiDaysTest, TheMainRaceIsTheBlockOfTheHighestClass) {
  struct Case {
    const char* labels[3];
    int shown;  // 0-based block
  };
  const Case cases[] = {
      {{"ＧⅡ", "ＧⅠ", "ＧⅠ"}, 1},
      {{"1000", "１勝", " 500"}, 0},
      {{"新馬", "未勝", "ＪⅠ"}, 0},
      {{"ＯＰ", " Ｌ ", "重賞"}, 2},
      {{"500", "1600", "ＯＰ"}, 2},
  };
  for (const Case& c : cases) {
    std::string line = "20261213日  ";
    std::vector<std::string> blocks;
    for (int i = 0; i < 3; ++i) {
      blocks.push_back(Block("中山11R・" + std::string(c.labels[i]) + ")"));
      line += blocks.back();
    }
    EXPECT_EQ(MainRaceBlock(line), blocks[static_cast<size_t>(c.shown)]) << c.labels[0] << c.labels[1];
  }
}

TEST_F(ShuushiTabTest, TheDaysOfTheYearAndTheTotalsOfTheSelectedDay) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "2", "○",
                           MakeKaimeTanFuku(KaimeBet::kTansho, 5), "1", "◎"});
  Tickets("202612200611", {"101", MakeKaimeBox(KaimeBet::kUmaren, {1, 2, 3}), "1", "○"});
  OpenShuushiPage();
  TShuushiTab& t = Tab();
  EXPECT_EQ(t.ISeirekiBox.Items.Count(), 2);
  EXPECT_EQ(t.IShutsuGrid.Cells(0, 1), "12/13");
  EXPECT_EQ(t.IShutsuGrid.Cells(2, 1), Block("中山11R・ＧⅠ)"));
  EXPECT_EQ(t.IShutsuGrid.Cells(0, 3), " ");
  EXPECT_EQ(t.IHidukeLbl.Caption, "2026/12/13 日曜日");
  EXPECT_EQ(Totals(), (std::vector<std::string>{"    300円", "    900円", "    300%", " 1", " 1", "100%"}));

  // The second day has no result yet; the holiday shows as such.
  t.IShutsuGrid.SetRow(2);
  EXPECT_EQ(t.IHidukeLbl.Caption, "2026/12/20 祝日");
  EXPECT_EQ(Totals(), (std::vector<std::string>{"    300円", "   NoData", "       %", " 1", " ?", "   %"}));
  EXPECT_TRUE(UIReady);
}

TEST_F(ShuushiTabTest, AmountsAreShownWhole) {
  Race("20261213");
  // 123,456 units of 100 yen: 12,345,600 yen.
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "123456", "○"});
  OpenShuushiPage();
  EXPECT_EQ(Tab().IKounyuuLbl.Caption, "12345600円");
  EXPECT_EQ(Tab().IHaraimodoshiLbl.Caption, "55555200円");
}

TEST_F(ShuushiTabTest, AFailingFileLeavesTheTabReadyAndIsReported) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○"});
  OpenShuushiPage();
  const std::string path = YosouDir + "/2026/NK/NK202612130611.dat";
  test::OpenFault fault(test::ReadingFrom(path), EACCES);
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) shown.push_back(line->Caption);
    form.ModalResult = ui::mrOk;
  });
  ShuukeiMarkChkMouseDown();
  EXPECT_TRUE(UIReady);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), path);
  EXPECT_EQ(Tab().IKounyuuLbl.Caption, "      0円");
}

TEST_F(ShuushiTabTest, BreakdownsOfTheYear) {
  Race("20261213", 10);
  Race("20261220", 8);
  // Jockey 00666 on horse 3 (win), 00777 on horse 5; a bracket ticket 3-5
  // in both races: credited to the jockeys only with 8 registered runners.
  for (const char* race : {"202612130611", "202612200611"})
    Tickets(race, {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○", MakeKaimeTanFuku(KaimeBet::kTansho, 5),
                   "2", "○", MakeKaimeFutsuu(KaimeBet::kWakuren, {3, 5}), "1", "○"});
  OpenShuushiPage();

  ShuushiKoumoku = 1;
  ShuushiKoushinBtnClick();
  ASSERT_EQ(ShuushiRows.size(), 2u);
  // Payout first: 00666 won twice and shares the bracket ticket of the 8-runner race.
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{" (00666)", "       300円", "      1800円", "      600%", "       2",
                                                  "       2", "      100%"}));
  EXPECT_EQ(GridRow(2), (std::vector<std::string>{" (00777)", "       500円", "       900円", "      180%", "       2",
                                                  "       1", "       50%"}));
  EXPECT_EQ(Tab().IKoushinHidukeLbl.Caption, "（１２月２０日の成績まで集計済み）");

  ShuushiKoumoku = 7;
  ShuushiKoushinBtnClick();
  EXPECT_EQ(GridRow(1)[1], "       600円");   // win: 3 tickets of 1 and 2 units, twice
  EXPECT_EQ(GridRow(3)[0], " 枠連　");
  EXPECT_EQ(GridRow(3)[2], "      1800円");  // both bracket tickets
  EXPECT_EQ(GridRow(4), (std::vector<std::string>{" 馬連　", "         0円", " ", " ", "       0", " ", " "}));
  EXPECT_EQ(GridRow(9)[0], " 2026年合計");
  EXPECT_EQ(GridRow(9)[4], " ");

  ShuushiKoumoku = 0;
  ShuushiKoushinBtnClick();
  EXPECT_EQ(GridRow(12)[0], " 2026年12月");
  EXPECT_EQ(GridRow(12)[1], "       800円");
  EXPECT_EQ(GridRow(1)[0], " 2026年１月");
  EXPECT_EQ(GridRow(13)[0], " 2026年合計");
  // Purchase descending puts December first.
  SortShuushi(1);
  EXPECT_EQ(GridRow(1)[0], " 2026年12月");
  EXPECT_TRUE(UIReady);
}

TEST_F(ShuushiTabTest, ABreakdownAfterTheStoreChangedReadsTheRunnersAgain) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○"});
  OpenShuushiPage();
  ShuushiKoumoku = 1;
  ShuushiKoushinBtnClick();
  ASSERT_EQ(ShuushiRows.size(), 1u);
  EXPECT_EQ(ShuushiRows[0].key, "00666");
  // The runner file is corrected: horse 3 was ridden by 00999.
  const std::string rec =
      RecordBuilder("SE").Set(SE::RaceKey, "2026121306050811").Set(SE::Umaban, 3).Set(SE::KisyuCode, "00999").Build();
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, rec), rec));
  ++StoreGeneration;
  ShuushiKoushinBtnClick();
  ASSERT_EQ(ShuushiRows.size(), 1u);
  EXPECT_EQ(ShuushiRows[0].key, "00999");
}

// The breakdowns keep the settled tickets of a year; a ticket file that
// changes afterwards, even to the same length with its time put back, or a
// new file, is read again. The files' times lie in the past, so that what
// was read is kept.
TEST_F(ShuushiTabTest, ATicketSavedAfterABreakdownChangesTheNext) {
  Race("20261213");
  Race("20261220");
  const std::string folder = YosouDir + "/2026/NK";
  const std::string first = folder + "/NK202612130611.dat";
  const std::time_t past = std::time(nullptr) - 3600;
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* winPurchase;  // the bet-type row of 単勝 afterwards
  } cases[] = {
      {"a ticket added", [&] {
         ASSERT_TRUE(sys::WriteLines(first, {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○",
                                             MakeKaimeTanFuku(KaimeBet::kTansho, 5), "4", "○"}));
       }, "       500円"},
      {"a stake changed, same length and time", [&] {
         ASSERT_TRUE(sys::WriteLines(first, {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "7", "○"}));
         ASSERT_TRUE(sys::SetFileModifiedTime(first, past));
       }, "       700円"},
      {"a file of another race", [&] {
         Tickets("202612200611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 5), "2", "○"});
       }, "       300円"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sys::DeleteFile(folder + "/NK202612200611.dat");
    Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○"});
    ASSERT_TRUE(sys::SetFileModifiedTime(first, past));
    OpenShuushiPage();
    ShuushiKoumoku = 7;
    ShuushiKoushinBtnClick();
    ASSERT_EQ(GridRow(1)[1], "       100円");
    c.change();
    ShuushiKoushinBtnClick();
    EXPECT_EQ(GridRow(1)[1], c.winPurchase);
    // The month totals see the same files.
    ShuushiKoumoku = 0;
    ShuushiKoushinBtnClick();
    EXPECT_EQ(GridRow(12)[1], c.winPurchase);
  }
}

}  // namespace
}  // namespace tavrin
