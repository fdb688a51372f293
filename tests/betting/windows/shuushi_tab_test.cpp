// The balance tab: the day list of a year with its main races, the totals of
// the selected day, the breakdowns of the year and their orders, and file
// failures that must not leave the tab blocked.
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "betting/windows/balance_page.h"
#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_breakdown.h"
#include "betting/windows/shuushi_days.h"
#include "core/folders.h"
#include "core/line_faults.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "prediction/kaime_payout_rows.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/windows/shuushi_fixture.h"
#include "tests/core/open_faults.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// The year list closing hands the focus to the day grid, also while a
// handler is busy.
TEST_F(ShuushiTabTest, PickingAYearLeavesTheFocusOnTheDays) {
  Race("20261213");
  ut::Select(MainForm->MainPage, MainForm->ShuushiSht);
  TShuushiTab& t = Tab();
  ASSERT_EQ(t.ISeirekiBox.Items.Count(), 2);
  for (const bool ready : {true, false}) {
    SCOPED_TRACE(ready);
    t.ISeirekiBox.SetFocus();
    UIReady = ready;
    ut::Select(t.ISeirekiBox, 1);
    UIReady = true;
    EXPECT_EQ(MainForm->ActiveControl, &t.IShutsuGrid);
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
  // Twice 99,999 units of 100 yen: 19,999,800 yen.
  const std::string win = MakeKaimeTanFuku(KaimeBet::kTansho, 3);
  Tickets("202612130611", {"101", win, "99999", "○", win, "99999", "○"});
  OpenShuushiPage();
  EXPECT_EQ(Tab().IKounyuuLbl.Caption, "19999800円");
  EXPECT_EQ(Tab().IHaraimodoshiLbl.Caption, "89999100円");
}

// A day whose race file is damaged keeps its line of the race-day list a
// bare date: the date label takes its weekday from the calendar, not
// from the race records it cannot trust.
TEST_F(ShuushiTabTest, ADayWhoseRaceFileIsDamagedShowsItsWeekdayFromTheCalendar) {
  const std::string ra = DayFilePath(JraDataDir, "RA", "20261031", "06");
  struct Case {
    const char* name;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"an emptied race file", [&] { ASSERT_TRUE(sys::WriteWholeFile(ra, "")); }},
      {"a folder in the race file's place", [&] { ASSERT_TRUE(sys::CreateDir(ra)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(ForgetStoreFile(ra));
    ASSERT_TRUE(!sys::DirectoryExists(ra) || sys::RemoveDir(ra));
    ASSERT_TRUE(!sys::FileExists(ra) || sys::DeleteFile(ra));
    ASSERT_TRUE(sys::WriteLines(RAList(), {Day("20261213", "日"), "20261031"}));
    c.damage();
    ++StoreGeneration;
    OpenShuushiPage();
    TShuushiTab& t = Tab();
    EXPECT_EQ(t.IShutsuGrid.Cells(0, 2), "10/31");
    t.IShutsuGrid.SetRow(2);
    EXPECT_EQ(t.IHidukeLbl.Caption, "2026/10/31 土曜日");
    t.IShutsuGrid.SetRow(1);
    EXPECT_EQ(t.IHidukeLbl.Caption, "2026/12/13 日曜日") << "a sound line keeps its weekday";
    EXPECT_TRUE(UIReady);
  }
}

// A ticket line that is no ticket shows in no total and is named; a stake of
// "-5" once made the day's purchase negative.
TEST_F(ShuushiTabTest, DamagedTicketLinesOfTheDayAreNamedAndLeftOut) {
  Race("20261213");
  const std::string win = MakeKaimeTanFuku(KaimeBet::kTansho, 3);
  Tickets("202612130611", {"101", win, "-5", "○", win, "1", "○", "３連複T10301050708", "1", "○"});
  const std::vector<std::string> shown = MessageShownBy([] { OpenShuushiPage(); });
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[2], ShownPath(YosouDir + "/2026/NK/NK202612130611.dat"));
  EXPECT_EQ(shown[3].rfind("　3行目", 0), 0u) << shown[3];
  EXPECT_EQ(shown[4].rfind("　8行目", 0), 0u) << shown[4];
  EXPECT_EQ(Totals(), (std::vector<std::string>{"    100円", "    450円", "    450%", " 1", " 1", "100%"}));
  EXPECT_TRUE(UIReady);
}

// A stake line of 20 MB is quoted by its head only: the message stays a few
// short lines that name the file, and the sound ticket is still counted.
TEST_F(ShuushiTabTest, AHugeDamagedLineIsQuotedShortAndItsFileNamed) {
  Race("20261213");
  const std::string win = MakeKaimeTanFuku(KaimeBet::kTansho, 3);
  Tickets("202612130611", {"101", win, std::string(20 << 20, '9'), "○", win, "1", "○"});
  const std::vector<std::string> shown = MessageShownBy([] { OpenShuushiPage(); });
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2], ShownPath(YosouDir + "/2026/NK/NK202612130611.dat"));
  EXPECT_EQ(shown[3], "　3行目: 金額「" + std::string(40, '9') + "…」が正しくありません");
  EXPECT_EQ(Totals(), (std::vector<std::string>{"    100円", "    450円", "    450%", " 1", " 1", "100%"}));
}

// Lines of the race-day list that are no race day keep their rows, blank,
// are named, and the list is not written back even where a bare date line
// would have been built.
TEST_F(ShuushiTabTest, LinesOfTheRaceDayListThatAreNoDaysAreNamedAndNotWrittenBack) {
  const std::vector<std::string> lines = {Day("20261213", "日"), "junk", Day("20261220", "祝"),
                                          Day("20251231", "水"), "2026021", "20261227"};
  ASSERT_TRUE(sys::WriteLines(RAList(), lines));
  const std::string bytes = *sys::ReadWholeFile(RAList());
  const std::vector<std::string> shown = MessageShownBy([] { OpenShuushiPage(); });
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[2], ShownPath(RAList()));
  EXPECT_EQ(shown[3].rfind("　2行目", 0), 0u) << shown[3];
  EXPECT_EQ(shown[4].rfind("　4行目", 0), 0u) << shown[4];
  EXPECT_EQ(shown[5].rfind("　5行目", 0), 0u) << shown[5];
  const ui::TStringGrid& g = Tab().IShutsuGrid;
  const std::vector<std::string> dates = {g.Cells(0, 1), g.Cells(0, 2), g.Cells(0, 3),
                                          g.Cells(0, 4), g.Cells(0, 5), g.Cells(0, 6)};
  EXPECT_EQ(dates, (std::vector<std::string>{"12/13", " ", "12/20", " ", " ", "12/27"}));
  EXPECT_EQ(*sys::ReadWholeFile(RAList()), bytes);
  // The rows are the lines: the fourth row is a day of no total.
  Tab().IShutsuGrid.SetRow(4);
  EXPECT_EQ(Tab().IKounyuuLbl.Caption, "      0円");
  EXPECT_TRUE(UIReady);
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
  // The year's total: 8 tickets of 100 yen; 450 yen twice and 900 yen twice.
  EXPECT_EQ(GridRow(9), (std::vector<std::string>{" 2026年合計", "       800円", "      2700円", "      338%", " ",
                                                  " ", " "}));

  ShuushiKoumoku = 0;
  ShuushiKoushinBtnClick();
  EXPECT_EQ(GridRow(12)[0], " 2026年12月");
  EXPECT_EQ(GridRow(12)[1], "       800円");
  EXPECT_EQ(GridRow(1)[0], " 2026年１月");
  EXPECT_EQ(GridRow(13), (std::vector<std::string>{" 2026年合計", "       800円", "      2700円", "      338%",
                                                   "       2", "       2", "      100%"}));
  // Purchase descending puts December first.
  SortShuushi(1);
  EXPECT_EQ(GridRow(1)[0], " 2026年12月");
  EXPECT_TRUE(UIReady);
}

// A bracket ticket 3-5 is shared by the jockeys of horses 3 and 5 only
// while the bracket numbers are horse numbers: at most 8 registered.
TEST_F(ShuushiTabTest, BracketTicketsGoToTheJockeysOnlyUpToEightRegistered) {
  const struct {
    const char* date;
    std::int32_t registered;
    std::vector<std::string> jockey;  // 00666's purchase and payout
  } cases[] = {
      {"20261206", 8, {"       200円", "      1350円"}},
      {"20261213", 9, {"       100円", "       450円"}},
      {"20261220", 10, {"       100円", "       450円"}},
  };
  OpenShuushiPage();
  ShuushiKoumoku = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registered);
    Race(c.date, c.registered);
    const std::string race = std::string(c.date) + "0611";
    Tickets(race, {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○", MakeKaimeFutsuu(KaimeBet::kWakuren, {3, 5}),
                   "1", "○"});
    ShuushiKoushinBtnClick();
    EXPECT_EQ(GridRow(1)[0], " (00666)");
    EXPECT_EQ((std::vector<std::string>{GridRow(1)[1], GridRow(1)[2]}), c.jockey);
    ASSERT_TRUE(sys::DeleteFile(YosouDir + "/2026/NK/NK" + race + ".dat"));
  }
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
  const std::string other =
      RecordBuilder("SE").Set(SE::RaceKey, "2026121306050811").Set(SE::Umaban, 5).Set(SE::KisyuCode, "00777").Build();
  ASSERT_TRUE(sys::WriteWholeFile(RecordFilePath(JraDataDir, rec), rec + other));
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

// The breakdowns name the damaged lines of the settled races' files, and a
// ticket beyond the field, each time, also from the files they keep; the
// month totals name those of every file. Neither counts them.
TEST_F(ShuushiTabTest, TheBreakdownsNameDamagedTicketLinesEachTime) {
  Race("20261213");
  const std::string win = MakeKaimeTanFuku(KaimeBet::kTansho, 3);
  // Line 6: a stake that is no stake; line 8: horse 12 of 10 registered.
  Tickets("202612130611", {"101", win, "1", "○", win, "-5", "○", MakeKaimeTanFuku(KaimeBet::kTansho, 12), "1", "○"});
  // A race without payouts yet.
  Tickets("202612200611", {"101", win, "x", "○"});
  const std::string settled = YosouDir + "/2026/NK/NK202612130611.dat";
  const std::string unsettled = YosouDir + "/2026/NK/NK202612200611.dat";
  const std::time_t past = std::time(nullptr) - 3600;
  ASSERT_TRUE(sys::SetFileModifiedTime(settled, past));
  ASSERT_TRUE(sys::SetFileModifiedTime(unsettled, past));
  MessageShownBy([] { OpenShuushiPage(); });
  const struct {
    std::int32_t kind;
    std::vector<std::string> named;  // path, then the starts of its lines
  } cases[] = {
      {7, {ShownPath(settled), "　6行目", "　8行目"}},
      {7, {ShownPath(settled), "　6行目", "　8行目"}},
      {1, {ShownPath(settled), "　6行目", "　8行目"}},
      {0, {ShownPath(settled), "　6行目", "　8行目", ShownPath(unsettled), "　3行目"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ShuushiKoumoku = c.kind;
    const std::vector<std::string> shown = MessageShownBy([] { ShuushiKoushinBtnClick(); });
    ASSERT_EQ(shown.size(), 2 + c.named.size());
    for (size_t i = 0; i < c.named.size(); ++i) EXPECT_EQ(shown[2 + i].rfind(c.named[i], 0), 0u) << shown[2 + i];
    const std::string purchase = GridRow(c.kind == 0 ? 12 : 1)[1];
    EXPECT_EQ(purchase, "       100円");
  }
  EXPECT_TRUE(UIReady);
}

// The payout file of a day cut before a race (after a whole record),
// emptied, or with a folder in its place once made the day's total read
// "NoData" or leave the race out, the month and the year 0 yen: the day,
// the monthly and the jockey breakdown tell the file once and show no
// total that leaves the race out. A runner file that lost a runner of a
// race stops only the breakdowns by runner. The files are kept as they are.
TEST_F(ShuushiTabTest, ADamagedPayoutOrRunnerFileIsToldInsteadOfTotalsThatLeaveItsRacesOut) {
  const std::string date = "20261213";
  const std::string hr = DayFilePath(JraDataDir, "HR", date, "06");
  const std::string se = DayFilePath(JraDataDir, "SE", date, "06");
  enum class Payouts { kWhole, kCutBefore12, kEmptied, kFolder };
  struct Case {
    const char* name;
    int registered;  // the race records' runners; two are stored a race
    Payouts payouts;
    std::vector<std::string> told;  // the box of the day and of the breakdowns
    bool byRunner;                  // only the breakdowns by runner tell it
  };
  const Case cases[] = {
      {"whole files", 2, Payouts::kWhole, {}, false},
      {"payouts cut before 12R", 2, Payouts::kCutBefore12,
       {"ファイルが壊れています：", ShownPath(hr), "中山12Rの払戻のレコードがありません（成績は確定しています）"}, false},
      {"an emptied payout file", 2, Payouts::kEmptied, {"ファイルが壊れています：", ShownPath(hr), "レコードが1件もありません"}, false},
      {"a folder in the payout file's place", 2, Payouts::kFolder,
       {"ファイルが壊れています：", ShownPath(hr), "ファイルの代わりにフォルダがあります"}, false},
      {"a runner of each race lost", 3, Payouts::kWhole,
       {"ファイルが壊れています：", ShownPath(se), "中山11Rの出走馬のレコードが3頭のうち2頭分しかありません（ほかに1レース）"}, true},
  };
  const std::string win = MakeKaimeTanFuku(KaimeBet::kTansho, 3);
  Tickets("202612130611", {"101", win, "1", "○"});
  Tickets("202612130612", {"101", win, "2", "○"});
  OpenShuushiPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* type : {"RA", "SE", "HR"}) {
      const std::string path = DayFilePath(JraDataDir, type, date, "06");
      if (sys::DirectoryExists(path)) {
        ASSERT_TRUE(sys::RemoveDir(path));
      }
      ASSERT_TRUE(ForgetStoreFile(path));
      ASSERT_TRUE(!sys::FileExists(path) || sys::DeleteFile(path));
    }
    // Races 11 and 12, final: horse 3 (jockey 00666) wins 450 yen, horse 5 (00777) runs.
    for (const char* race : {"11", "12"}) {
      const std::string key = date + "060508" + race;
      Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Set(RA::TorokuTosu, c.registered).Build());
      Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::TorokuTosu, 8)
                .Set(HR::PayTansyoUmaban.At(1), 3).Set(HR::PayTansyoPay.At(1), 450).Build());
      for (auto [umaban, jockey] : {std::pair{3, "00666"}, std::pair{5, "00777"}})
        Store(RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, umaban).Set(SE::KisyuCode, jockey)
                  .Set(SE::KettoNum, "202210000" + std::to_string(umaban)).Build());
    }
    if (c.payouts == Payouts::kCutBefore12) {
      ASSERT_TRUE(sys::WriteWholeFile(hr, sys::ReadWholeFile(hr)->substr(0, HR::kLength)));
    } else if (c.payouts == Payouts::kEmptied) {
      ASSERT_TRUE(sys::WriteWholeFile(hr, ""));
    } else if (c.payouts == Payouts::kFolder) {
      ASSERT_TRUE(sys::DeleteFile(hr));
      ASSERT_TRUE(sys::CreateDir(hr));
    }
    ++StoreGeneration;
    const std::optional<std::string> hrBytes = sys::ReadWholeFile(hr);
    using BoxList = std::vector<std::vector<std::string>>;
    const BoxList once = c.told.empty() ? BoxList{} : BoxList{c.told};

    // The day: two races, 300 yen staked, 1,350 yen back.
    EXPECT_EQ(Boxes([] { ShowShuushiDay(); }), c.byRunner ? BoxList{} : once);
    if (c.byRunner || c.told.empty()) {
      EXPECT_EQ(Totals(), (std::vector<std::string>{"    300円", "   1350円", "    450%", " 2", " 2", "100%"}));
    } else {
      // No figure at all, as the months show none: not a day of 0 yen.
      EXPECT_EQ(Totals(), std::vector<std::string>(6, ""));
    }
    // The months, then the jockeys.
    ShuushiKoumoku = 0;
    EXPECT_EQ(Boxes([] { ShuushiKoushinBtnClick(); }), c.byRunner ? BoxList{} : once);
    EXPECT_EQ(GridRow(12)[1], c.told.empty() || c.byRunner ? "       300円" : " ");
    ShuushiKoumoku = 1;
    EXPECT_EQ(Boxes([] { ShuushiKoushinBtnClick(); }), once);
    EXPECT_EQ(GridRow(1)[0], c.told.empty() ? " (00666)" : " ");
    EXPECT_EQ(sys::ReadWholeFile(hr), hrBytes) << "the file is kept as it is";
    EXPECT_TRUE(UIReady);
  }
}

// A ticket file that could not be read is read again by the next breakdown,
// though it has not changed since.
TEST_F(ShuushiTabTest, AFileThatCouldNotBeReadIsReadAgain) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○"});
  const std::string path = YosouDir + "/2026/NK/NK202612130611.dat";
  ASSERT_TRUE(sys::SetFileModifiedTime(path, std::time(nullptr) - 3600));
  OpenShuushiPage();
  ShuushiKoumoku = 7;
  {
    test::OpenFault fault(test::ReadingFrom(path), EACCES);
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) shown.push_back(line->Caption);
      form.ModalResult = ui::mrOk;
    });
    ShuushiKoushinBtnClick();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), path);
  }
  ShuushiKoushinBtnClick();
  EXPECT_EQ(GridRow(1)[1], "       100円");
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
