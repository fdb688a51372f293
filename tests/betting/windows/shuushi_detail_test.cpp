// The balance breakdown's rows: what a second click or a double click on a
// row opens, the guard while the tab is busy, and the handoff of a day to the
// results tab and of the data update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/windows/balance_page.h"
#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_breakdown.h"
#include "betting/windows/shuushi_days.h"
#include "betting/windows/shuushi_detail.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/seiseki_position.h"
#include "core/settings.h"
#include "explorers/windows/entry.h"
#include "prediction/kaime_payout_rows.h"
#include "store/windows/entry.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/windows/shuushi_fixture.h"

namespace tavrin {
namespace {

// The jockey, trainer and progeny windows as stubs that note each call.
struct DetailLinks {
  std::vector<std::string> calls;
  // Indexed by pane number: the tests put the left pane at 1 and the right one at 2.
  std::string kishu[3], chou[3];
  bool shubobaOpen = false;
  std::string shubobaCode;
  // UIReady as it was when the stub ran. It starts as true, so a false proves that the call came
  // while the tab was busy.
  bool readyInShuboba = true;

  // The lambdas keep this object's address, so it must stay in place while ExplorersEntry may call
  // them; the fixture holds it as a member.
  void Install() {
    ExplorersEntries& e = ExplorersEntry;
    e.ShowKishu = [this](const std::string& a, const std::string& b, const std::string& asOf) {
      calls.push_back("kishu " + a + "/" + b + " " + asOf);
    };
    e.ShowChou = [this](const std::string& a, const std::string& b, const std::string& asOf) {
      calls.push_back("chou " + a + "/" + b + " " + asOf);
    };
    e.KishuPaneCode = [this](int pane) { return kishu[pane]; };
    e.ChouPaneCode = [this](int pane) { return chou[pane]; };
    e.ShubobaOpen = [this] { return shubobaOpen; };
    e.ShubobaCode = [this] { return shubobaCode; };
    e.BringShubobaToFront = [this] { calls.push_back("front"); };
    e.ShowShuboba = [this](int kind, const std::string& name, const std::string& code) {
      readyInShuboba = UIReady;
      calls.push_back("shuboba " + std::to_string(kind) + " " + name + " " + code);
    };
  }
};

ShuushiRow Row(const std::string& key, const std::string& name) {
  ShuushiRow row;
  row.key = key;
  row.name = name;
  row.purchase = 100;
  return row;
}

class ShuushiDetailTest : public ShuushiTabTest {
 protected:
  void SetUp() override {
    ShuushiTabTest::SetUp();
    links.Install();
    // The jockey and trainer stubs are expected to be handed this date.
    TodayStr = "20261213";
    ut::Select(MainForm->MainPage, MainForm->ShuushiSht);
  }
  DetailLinks links;
};

// For kinds 1 and 2 the clicked person takes the left pane and the former left one moves right:
// 00666 over 00777 gives 00666/00777. If 00666 is on the left already, 00888 stays on the right.
// Kinds 3 to 5 share the progeny window, which just comes to the front when it shows that code
// already. Kinds 0, 6 and 7 open nothing.
TEST_F(ShuushiDetailTest, ASelectedRowOpensTheWindowOfItsKind) {
  struct Case {
    const char* what;
    std::int32_t kind;
    const char* key;
    // A name that is the key in brackets marks a row without a record, which brings a message
    // instead of a window.
    const char* name;
    const char* leftPane;  // of the jockey or trainer window
    bool shubobaOpen;
    const char* shubobaCode;
    std::vector<std::string> calls;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"new jockey goes left, the former left right", 1, "00666", "勝航", "00777", false, "",
       {"kishu 00666/00777 20261213"}, {}},
      {"the jockey already left keeps both panes", 1, "00666", "勝航", "00666", false, "",
       {"kishu 00666/00888 20261213"}, {}},
      {"jockey without a record", 1, "00666", "(00666)", "", false, "", {}, {"この騎手のデータは登録されていません。"}},
      {"trainer", 2, "01001", "梅沢", "01002", false, "", {"chou 01001/01002 20261213"}, {}},
      {"trainer already left", 2, "01001", "梅沢", "01001", false, "", {"chou 01001/01003 20261213"}, {}},
      {"trainer without a record", 2, "01001", "(01001)", "", false, "", {},
       {"この調教師のデータは登録されていません。"}},
      {"sire, progeny window closed", 3, "1234567890", "サンデー", "", false, "",
       {"shuboba 1 サンデー 1234567890"}, {}},
      {"dam's sire, progeny window on another horse", 4, "1234567890", "ノーザン", "", true, "9999999999",
       {"shuboba 1 ノーザン 1234567890"}, {}},
      {"sire's sire already shown", 5, "1234567890", "ヘイデン", "", true, "1234567890", {"front"}, {}},
      {"sire without a record", 3, "1234567890", "(1234567890)", "", false, "", {},
       {"この種牡馬のデータは登録されていません。"}},
      {"month", 0, "", " 2026年１月", "", false, "", {}, {}},
      {"racecourse", 6, "", "中山競馬場", "", false, "", {}, {}},
      {"bet type", 7, "", "単勝　", "", false, "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    links.calls.clear();
    links.kishu[1] = links.chou[1] = c.leftPane;
    links.kishu[2] = "00888";
    links.chou[2] = "01003";
    links.shubobaOpen = c.shubobaOpen;
    links.shubobaCode = c.shubobaCode;
    links.readyInShuboba = true;
    ShuushiKoumoku = c.kind;
    // The first row is a decoy. Grid rows count from 1 below the header, so ShuushiGridRow 2 means
    // the second entry here; an index off by one would pick 99999.
    ShuushiRows = {Row("99999", "他"), Row(c.key, c.name)};
    ShuushiGridRow = 2;
    std::vector<std::string> shown;
    if (c.message.empty())
      OpenShuushiRowDetail();
    else
      shown = MessageShownBy([] { OpenShuushiRowDetail(); });
    EXPECT_EQ(links.calls, c.calls);
    EXPECT_EQ(shown, c.message);
    if (!c.calls.empty() && c.calls[0].starts_with("shuboba")) {
      EXPECT_FALSE(links.readyInShuboba);  // the progeny window opens with the tab busy
    }
    EXPECT_TRUE(UIReady);
  }
}

// The first click on a row selects it and the second opens it, so ShuushiGridRow has to remember
// the row between clicks; 0 stands for no row.
TEST_F(ShuushiDetailTest, TheSecondClickOnARowOpensItsDetailTheTotalRowNothing) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○",
                           MakeKaimeTanFuku(KaimeBet::kTansho, 5), "1", "○"});
  OpenShuushiPage();
  ShuushiKoumoku = 1;
  ShuushiKoushinBtnClick();
  ASSERT_EQ(ShuushiRows.size(), 2u);
  ShuushiRows[0].name = "騎手";  // as if the jockey had a record
  ui::TStringGrid& g = Tab().ShuushiGrid;
  ut::Select(g, 1, 1);
  EXPECT_EQ(ShuushiGridRow, 1);
  EXPECT_TRUE(links.calls.empty());
  ut::Select(g, 1, 1);
  EXPECT_EQ(links.calls, (std::vector<std::string>{"kishu " + ShuushiRows[0].key + "/ 20261213"}));

  // A double click opens the selected row at once.
  links.calls.clear();
  ut::DblClick(g);
  EXPECT_EQ(links.calls.size(), 1u);

  // A blank row selects nothing, and a second click there opens nothing.
  links.calls.clear();
  ut::Select(g, 1, 5);
  EXPECT_EQ(ShuushiGridRow, 0);
  ut::Select(g, 1, 5);
  EXPECT_TRUE(links.calls.empty());
}

TEST_F(ShuushiDetailTest, WhileTheTabIsBusyRowsNeitherOpenNorMove) {
  ShuushiKoumoku = 1;
  ShuushiRows = {Row("00666", "騎手"), Row("00777", "騎手二")};
  ui::TStringGrid& g = Tab().ShuushiGrid;
  ut::Select(g, 1, 1);
  ASSERT_EQ(ShuushiGridRow, 1);
  {
    // UIReady stays false to the end of this block, and the clicks inside must leave both the
    // grid's row and ShuushiGridRow as they were.
    UIReadyGuard busy;
    ut::Select(g, 1, 2);
    EXPECT_EQ(g.Row(), 1);  // put back to the selected row
    EXPECT_EQ(ShuushiGridRow, 1);
    ut::Select(g, 1, 1);
    ut::DblClick(g);
    // Set first, so that an unchanged pointer shows the move was ignored; the same y of 2 gives
    // the hand once the tab is ready.
    g.Cursor = ui::crDefault;
    ShuushiGridMouseMove(2);
    EXPECT_EQ(g.Cursor, ui::crDefault);
  }
  EXPECT_TRUE(links.calls.empty());
  // Ready: the hand over the header row only.
  ShuushiGridMouseMove(2);
  EXPECT_EQ(g.Cursor, ui::crHandPoint);
  ShuushiGridMouseMove(g.RowHeights(0) + 3);
  EXPECT_EQ(g.Cursor, ui::crDefault);
}

// The grid keeps a current row even with nothing selected. That state is ShuushiGridRow 0 with the
// grid parked on its last row, and a move made from code must not pass for a click.
TEST_F(ShuushiDetailTest, ANewBreakdownOrAClickBesideTheGridLeavesNoRowSelected) {
  Race("20261213");
  Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "1", "○",
                           MakeKaimeTanFuku(KaimeBet::kTansho, 5), "1", "○"});
  OpenShuushiPage();
  ShuushiKoumoku = 1;
  ShuushiKoushinBtnClick();
  ui::TStringGrid& g = Tab().ShuushiGrid;
  ut::Select(g, 1, 2);
  ASSERT_EQ(ShuushiGridRow, 2);
  // Recomputing moves the selection to the last row from code.
  ShuushiKoushinBtnClick();
  EXPECT_EQ(ShuushiGridRow, 0);
  EXPECT_EQ(g.Row(), g.RowCount() - 1);
  ut::Select(g, 1, 1);
  ASSERT_EQ(ShuushiGridRow, 1);
  // Each place is clicked while row 1 is selected, and each pass ends by selecting that row again
  // for the next one.
  for (ui::TControl* where : {static_cast<ui::TControl*>(&MainForm->ShuushiSht),
                              static_cast<ui::TControl*>(&Tab().IKoushinHidukeLbl),
                              static_cast<ui::TControl*>(&Tab().Label146)}) {
    ut::MouseDown(*where, 1, 1);
    EXPECT_EQ(ShuushiGridRow, 0) << where->Name;
    EXPECT_EQ(g.Row(), g.RowCount() - 1);
    // Only selects: the jockey has no record, so opening would show a message.
    ut::Select(g, 1, 1);
    EXPECT_EQ(ShuushiGridRow, 1);
  }
  // Toggling the count-all setting empties the grid onto its last row.
  ut::MouseDown(Tab().ShuukeiMarkChk, 3, 3);
  EXPECT_FALSE(ShuushiShown);
  EXPECT_EQ(ShuushiGridRow, 0);
  // Row numbers start at 0 with the header, so the emptied grid has 37 rows.
  EXPECT_EQ(g.Row(), 36);
}

// Grid row 2 is day index 1, as row 0 is the header. A click on another day selects it; a click on
// the selected day, or a double click, hands its year and day index to the results tab.
TEST_F(ShuushiDetailTest, TheSelectedDayOpensTheResultsTab) {
  OpenShuushiPage();
  ui::TStringGrid& days = Tab().IShutsuGrid;
  ut::Select(days, 1, 2);  // another day: only its totals
  EXPECT_EQ(ShuushiDayRow, 1);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShuushiSht);
  {
    UIReadyGuard busy;
    ut::DblClick(days);
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShuushiSht);
  }
  ut::Select(days, 1, 2);  // the day already selected
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SeisekiSht);
  EXPECT_EQ(SeisekiYearIndex, 0);
  EXPECT_EQ(SeisekiDayRow, 1);
  EXPECT_TRUE(UIReady);

  ut::Select(MainForm->MainPage, MainForm->ShuushiSht);
  ShuushiYearIndex = 1;
  ShuushiDayRow = 0;
  // Unlike the expected 0, so that the check at the end proves the handoff wrote it.
  SeisekiDayRow = 7;
  OpenShuushiPage();
  ut::DblClick(days);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->SeisekiSht);
  EXPECT_EQ(SeisekiYearIndex, 1);
  EXPECT_EQ(SeisekiDayRow, 0);
}

// New data refills the days, goes back to the first and drops the breakdown; without new data both
// stay; a busy tab does not even start the update.
TEST_F(ShuushiDetailTest, NewDataFillsTheDaysAgainFromTheFirst) {
  struct Case {
    bool ready;
    bool newData;
    bool asked;
    std::int32_t dayRow;  // after the click
    bool breakdownKept;
  };
  const Case cases[] = {
      {true, true, true, 0, false},
      {true, false, true, 1, true},
      {false, true, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ready << c.newData);
    OpenShuushiPage();
    // Each pass first moves to day index 1 and shows a breakdown, so that a return to 0 and a
    // dropped breakdown can be told from the starting state.
    ut::Select(Tab().IShutsuGrid, 1, 2);
    ASSERT_EQ(ShuushiDayRow, 1);
    ShuushiKoumoku = 0;
    ShuushiKoushinBtnClick();
    ASSERT_TRUE(ShuushiShown);
    bool asked = false;
    // The stub refers to this pass's locals; the next pass replaces it before the button is used
    // again.
    StoreWindowsEntry.UpdateJVData = [&](std::uint8_t report) {
      asked = true;
      EXPECT_EQ(report, 1);
      return c.newData;
    };
    if (c.ready) {
      ut::Click(Tab().ISeisekiTourokuBtn);
    } else {
      UIReadyGuard busy;
      // Called directly, so that the handler's own check of UIReady is what stops the update.
      ISeisekiTourokuBtnClick();
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(ShuushiDayRow, c.dayRow);
    EXPECT_EQ(Tab().IShutsuGrid.Row(), c.dayRow + 1);
    EXPECT_EQ(ShuushiShown, c.breakdownKept);
    // The caption follows ShuushiShown: "更新" while a breakdown is on view, "表示" once it is gone.
    EXPECT_EQ(Tab().ShuushiKoushinBtn.Caption, c.breakdownKept ? "更新" : "表示");
    EXPECT_TRUE(UIReady);
  }
}

}  // namespace
}  // namespace tavrin
