// The one-day prediction run and its page on the started program, over a
// day whose races the store does not hold: every race is built without rows,
// so the run's walk over venues and races, its rows and what it puts back
// show without a store.
#include "home/day_prediction_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "home/day_prediction_page.h"
#include "home/day_prediction_tab.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "prediction/yosou_row_order.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

class DayPredictionTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    LoadDay({12, 12});
  }

  // A regular day of venues with the given race counts (東京, 中山, 京都,
  // 阪神), none of whose records is kept; the user's card is race 5 of the
  // second venue (or the first), shown on the prediction page.
  void LoadDay(const std::vector<int>& raceCounts) {
    ResetRaceDayState();
    ClearDayTable();
    const char* codes[] = {"05", "06", "08", "09"};
    CardKind = kCardRegular;
    KaisaiCount = static_cast<std::uint8_t>(raceCounts.size());
    for (int v = 1; v <= KaisaiCount; ++v) {
      KaisaiJyoCD[v] = codes[v - 1];
      KaisaiRaceCount[v] = static_cast<std::uint8_t>(raceCounts[v - 1]);
      KaisaiBaba[v] = 1;
      RAOffsetTbl[v].fill(-1);
      for (int r = 1; r <= kMaxVenueRaces; ++r) RaceLabelTbl[v][r] = "１Ｒ 　　";
    }
    IchinichiZumi = IchinichiShown = false;
    IchinichiScope = kIchinichiLoadingDay;
    SelKeibajou = CardKeibajou = KaisaiCount >= 2 ? 2 : 1;
    SelRace = CardRace = 5;
    CardOpen = true;
    UIReady = true;
    YosouSorted = kSortNinki;
    OddsSelUma = 7;
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  }

  // The user's card, tabs and selections are as LoadDay left them.
  void ExpectUserCardBack(ui::TTabSheet* tab = nullptr) {
    EXPECT_EQ(SelKeibajou, 2);
    EXPECT_EQ(SelRace, 5);
    EXPECT_EQ(CardKeibajou, 2);
    EXPECT_EQ(CardRace, 5);
    EXPECT_TRUE(CardOpen);
    EXPECT_TRUE(UIReady);
    EXPECT_EQ(YosouSorted, kSortNinki);
    EXPECT_EQ(OddsSelUma, 7);
    EXPECT_EQ(MainForm->MainPage.ActivePage(), tab ? tab : &MainForm->ShutsuSht);
    EXPECT_EQ(MainForm->ShutsuPage.ActivePage(), &MainForm->YosouSht);
  }

  static bool Predicted(int v, int r) { return IchinichiInRun[v][r]; }
  static ui::TStringGrid& Grid(int v) { return *DayGrid(v); }
};

TEST_F(DayPredictionTest, FullRunFillsEveryRaceOfEveryVenueAndShowsItsRow) {
  PredictAllRacesCached(false);
  EXPECT_TRUE(IchinichiZumi);
  EXPECT_EQ(IchinichiScope, kIchinichiFullRun);
  for (int v = 1; v <= 2; ++v) {
    for (int r = 1; r <= 12; ++r) {
      EXPECT_TRUE(Predicted(v, r)) << v << "-" << r;
      EXPECT_EQ(IchinichiTbl[v][1][r], " ");  // no runners: no marks
      EXPECT_EQ(Grid(v).Cells(1, r), "  ");
    }
  }
  EXPECT_FALSE(Predicted(3, 1));
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(AYosouRow[v], kDayGridNoRow);
}

TEST_F(DayPredictionTest, DayLargerThanTheGridsIsToldWhatWasLeftOut) {
  struct Case {
    const char* name;
    std::vector<int> races;
    std::vector<std::string> lines;
  } cases[] = {
      {"three venues of twelve", {12, 12, 12}, {}},
      {"a fourth venue", {12, 12, 12, 11},
       {"次のレースは、１日予想の表に入りきらないため予想していません。", "・阪神の全レース"}},
      {"a thirteenth race", {13, 12},
       {"次のレースは、１日予想の表に入りきらないため予想していません。", "・東京の１３Ｒ以降"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDay(c.races);
    std::vector<std::string> shown;
    if (c.lines.empty()) {
      PredictAllRacesCached(false);
    } else {
      shown = MessageShownBy([] { PredictAllRacesCached(false); });
    }
    EXPECT_EQ(shown, c.lines);
    EXPECT_TRUE(Predicted(1, 12));
  }
}

TEST_F(DayPredictionTest, NewlyLoadedDayPredictsOnlyNamedRacesAndTheLastOfTheVenue) {
  RaceLabelTbl[1][11] = "11R有馬記";
  RaceLabelTbl[1][3] = "３R若竹賞";
  MainForm->MainPage.SetActivePage(&MainForm->AllYosouSht);
  ShowDayPredictionGrids();
  MainForm->AllYosouTab->AYBabaBox1.UserSelect(3);  // 重
  for (int r = 1; r <= 12; ++r)
    EXPECT_EQ(Predicted(1, r), r == 3 || r == 11 || r == 12) << "race " << r;
  EXPECT_FALSE(Predicted(2, 12));  // the other venue is left alone
  ExpectUserCardBack(&MainForm->AllYosouSht);
}

TEST_F(DayPredictionTest, CancelledOrFailedRunPutsTheUsersCardBack) {
  struct Case {
    const char* name;
    bool fails;
  } cases[] = {{"busy window closed", false}, {"error in the run", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDay({12, 12});
    // Each race the store lacks blanks the card's images: the cancel or the
    // failure comes while race 3 of the first venue is built.
    RaceCardViewEntry.ResetCardImages = [fails = c.fails] {
      if (CardKeibajou != 1 || CardRace != 3) return;
      if (fails) throw std::runtime_error("disk");
      WaitCancel = true;
    };
    if (c.fails) {
      EXPECT_THROW(PredictAllRacesCached(false), std::runtime_error);
    } else {
      PredictAllRacesCached(false);
      EXPECT_TRUE(Predicted(1, 3));
      EXPECT_FALSE(Predicted(1, 4));
      EXPECT_FALSE(Predicted(2, 1));
    }
    RaceCardViewEntry.ResetCardImages = nullptr;
    ExpectUserCardBack();
    EXPECT_EQ(WaitDepth, 0);
  }
}

TEST_F(DayPredictionTest, SecondRunAsksWhetherToReuseSavedPredictions) {
  PredictAllRacesCached(false);
  struct Case {
    const char* name;
    int button;  // 0: the window closed
    bool runs;
    bool repredict;
  } cases[] = {{"closed", 0, false, false}, {"全て再予想", 1, true, true}, {"はい", 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IchinichiTbl[1][19][1] = "old";
    ut::ModalScript script;
    std::vector<std::string> lines;
    script.Then("TSelectForm", [&](ui::TForm& form) {
      lines = ShownLines();
      EXPECT_EQ(form.Find<ui::TButton>("S1Btn")->Caption, "全て再予想");
      EXPECT_EQ(form.Find<ui::TButton>("S2Btn")->Caption, "はい");
      if (c.button == 0) ut::CloseByTitleBar(form);
      else form.Find<ui::TButton>(c.button == 1 ? "S1Btn" : "S2Btn")->UserClick();
    });
    PredictAllRacesCached(false);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(IchinichiTbl[1][19][1] != "old", c.runs);
    EXPECT_EQ(IchinichiRepredict, c.repredict);
  }
}

TEST_F(DayPredictionTest, GridRowIsSelectedByOneClickAndOpenedByTheNext) {
  MainForm->MainPage.SetActivePage(&MainForm->AllYosouSht);
  ShowDayPredictionGrids();
  EXPECT_EQ(MainForm->AllYosouTab->AYJouLbl2.Caption, "中山");
  EXPECT_EQ(Grid(1).Cells(0, 0), "レース");
  EXPECT_EQ(Grid(3).Cells(0, 0), "  ");  // the day has two venues
  Grid(1).SetRow(4);
  Grid(2).SetRow(7);  // clicking the second grid parks the first
  EXPECT_EQ(AYosouRow[2], 7);
  EXPECT_EQ(AYosouRow[1], kDayGridNoRow);
  EXPECT_EQ(Grid(1).Row(), kDayGridNoRow);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->AllYosouSht);
  Grid(2).OnClick();  // the same row again opens it
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(SelRace, 7);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
}

TEST_F(DayPredictionTest, GridRowShowsTheTableWithItsSpacedColumns) {
  for (int c = 1; c <= kDayTableColumns; ++c) IchinichiTbl[1][c][2] = "x" + std::to_string(c);
  ShowDayGridRow(1, 2);
  for (int c = 1; c <= kDayTableColumns; ++c) {
    const bool spaced = c == 1 || c == 19 || c >= 21;
    EXPECT_EQ(Grid(1).Cells(c, 2), (spaced ? " x" : "x") + std::to_string(c)) << "column " << c;
  }
  ShowDayGridRow(4, 2);   // no grid: nothing
  ShowDayGridRow(1, 13);  // the parking row stays empty
  EXPECT_EQ(Grid(1).Cells(1, 13), "");
}

}  // namespace
}  // namespace tavrin
