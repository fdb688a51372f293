// The one-day prediction run and its page on the started program, over a
// day whose races the store does not hold: every race is built without rows,
// so the run's walk over venues and races, its rows and what it puts back
// show without a store.
#include "home/windows/day_prediction_run.h"

#include <gtest/gtest.h>

#include <optional>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/folders.h"
#include "core/wait_form.h"
#include "exchange/windows/entry.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "prediction/yosou_row_order.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "views/windows/entry.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Starts the program and then replaces its race day with one the test controls. The run and the
// page work on global state, so a test that loops over cases calls LoadDay at the start of a case
// wherever it needs a fresh day, and then changes only what that case is about.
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
    // The resets come before the filling, because the loop below writes only venues 1 to
    // KaisaiCount. A two-venue day loaded after a four-venue one depends on them for the rest.
    ResetRaceDayState();
    ClearDayTable();
    const char* codes[] = {"05", "06", "08", "09"};
    CardKind = kCardRegular;
    KaisaiCount = static_cast<std::uint8_t>(raceCounts.size());
    // Venues and races are counted from 1 while codes and raceCounts start at 0, hence the v - 1.
    // With four codes listed, raceCounts may have at most four entries.
    for (int v = 1; v <= KaisaiCount; ++v) {
      KaisaiJyoCD[v] = codes[v - 1];
      KaisaiRaceCount[v] = static_cast<std::uint8_t>(raceCounts[v - 1]);
      KaisaiBaba[v] = 1;
      // An offset of -1 means that no record is kept for the race. 0 would not do, as it is the
      // position of the first record that KeepRaceKinds stores.
      RAOffsetTbl[v].fill(-1);
      // Every label is a race number followed by blanks, so no race has a name until a test writes
      // one in.
      for (int r = 1; r <= kMaxVenueRaces; ++r) RaceLabelTbl[v][r] = "１Ｒ 　　";
    }
    IchinichiZumi = IchinichiShown = false;
    IchinichiScope = kIchinichiLoadingDay;
    // The user's card is neither the first nor the last race of a full run of the default day (1-1
    // and 2-12), nor the 1-3 where the cancel test stops. A run that failed to put the card back
    // would therefore be noticed.
    SelKeibajou = CardKeibajou = KaisaiCount >= 2 ? 2 : 1;
    SelRace = CardRace = 5;
    CardOpen = true;
    UIReady = true;
    // The sort order and the selected horse are set only so that ExpectUserCardBack can recognise
    // them after a run.
    YosouSorted = kSortNinki;
    OddsSelUma = 7;
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    MainForm->ShutsuPage.SetActivePage(&MainForm->YosouSht);
  }

  // The user's card, tabs and selections are as LoadDay left them.
  void ExpectUserCardBack(ui::TTabSheet* tab = nullptr) {
    // Expects the card at 2-5, so it suits only days of two or more venues; with a single venue
    // LoadDay puts the card at 1-5.
    EXPECT_EQ(SelKeibajou, 2);
    EXPECT_EQ(SelRace, 5);
    EXPECT_EQ(CardKeibajou, 2);
    EXPECT_EQ(CardRace, 5);
    EXPECT_TRUE(CardOpen);
    EXPECT_TRUE(UIReady);
    EXPECT_EQ(YosouSorted, kSortNinki);
    EXPECT_EQ(OddsSelUma, 7);
    // Without an argument the main page must be back on the race card. A test that starts its run
    // from another page passes that page.
    EXPECT_EQ(MainForm->MainPage.ActivePage(), tab ? tab : &MainForm->ShutsuSht);
    EXPECT_EQ(MainForm->ShutsuPage.ActivePage(), &MainForm->YosouSht);
  }

  // True once a run has taken the race in, even if the race had no rows. Tests that expect false
  // after an earlier case's run rely on LoadDay to clear the flag.
  static bool Predicted(int v, int r) { return IchinichiInRun[v][r]; }
  static ui::TStringGrid& Grid(int v) { return *DayGrid(v); }
};

TEST_F(DayPredictionTest, FullRunFillsEveryRaceOfEveryVenueAndShowsItsRow) {
  PredictDayOnPage(false);
  EXPECT_TRUE(IchinichiZumi);
  EXPECT_EQ(IchinichiScope, kIchinichiFullRun);
  for (int v = 1; v <= 2; ++v) {
    for (int r = 1; r <= 12; ++r) {
      EXPECT_TRUE(Predicted(v, r)) << v << "-" << r;
      EXPECT_EQ(IchinichiTbl[v][1][r], " ");  // no runners: no marks
      // Two blanks: the single blank from the table plus the one that the grid puts before column
      // 1.
      EXPECT_EQ(Grid(v).Cells(1, r), "  ");
    }
  }
  EXPECT_FALSE(Predicted(3, 1));
  // Filling the grids must not leave a row selected in any of the three, including the one without
  // a venue.
  for (int v = 1; v <= 3; ++v) EXPECT_EQ(AYosouRow[v], kDayGridNoRow);
}

TEST_F(DayPredictionTest, DayLargerThanTheGridsIsToldWhatWasLeftOut) {
  // The grids take three venues of twelve races. A day of 12, 12, 12 passes without a word, a
  // fourth venue is reported as a whole, and a thirteenth race is reported as "from race 13 on"
  // for its venue.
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
    // MessageShownBy is used only where a message is expected; the day that fits is run directly.
    if (c.lines.empty()) {
      PredictDayOnPage(false);
    } else {
      shown = MessageShownBy([] { PredictDayOnPage(false); });
    }
    EXPECT_EQ(shown, c.lines);
    // Leaving races out does not stop the run: race 12 of the first venue is predicted in all
    // three cases.
    EXPECT_TRUE(Predicted(1, 12));
  }
}

TEST_F(DayPredictionTest, NewlyLoadedDayPredictsOnlyNamedRacesAndTheLastOfTheVenue) {
  // One name follows a half-width number and the other a full-width one, and both must count as
  // named. Race 12 keeps its blank label, so it can only be chosen as the last of the venue.
  RaceLabelTbl[1][11] = "11R有馬記";
  RaceLabelTbl[1][3] = "３R若竹賞";
  MainForm->MainPage.SetActivePage(&MainForm->AllYosouSht);
  ShowDayPredictionGrids();
  // Picking a track condition for venue 1 is what starts the run here. LoadDay left the scope at
  // kIchinichiLoadingDay, which narrows the run to the named races and the last one.
  MainForm->AllYosouTab->AYBabaBox1.UserSelect(3);  // 重
  for (int r = 1; r <= 12; ++r)
    EXPECT_EQ(Predicted(1, r), r == 3 || r == 11 || r == 12) << "race " << r;
  EXPECT_FALSE(Predicted(2, 12));  // the other venue is left alone
  // The run started from the day page, so that page must still be in front, while the card behind
  // it is again 2-5.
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
      // While a race is being built, CardKeibajou and CardRace name that race and not the user's,
      // which is why the run has to put them back afterwards.
      if (CardKeibajou != 1 || CardRace != 3) return;
      if (fails) throw std::runtime_error("disk");
      // The cancel takes effect between races: race 3, already under way, is still finished and
      // counted, and race 4 is not begun.
      WaitCancel = true;
    };
    if (c.fails) {
      // The error must reach the caller, but only after the card is restored and the busy window
      // is closed; both are checked below for either case.
      EXPECT_THROW(PredictDayOnPage(false), std::runtime_error);
    } else {
      PredictDayOnPage(false);
      EXPECT_TRUE(Predicted(1, 3));
      EXPECT_FALSE(Predicted(1, 4));
      EXPECT_FALSE(Predicted(2, 1));
    }
    // The hook is global and would otherwise act in later tests too.
    RaceCardViewEntry.ResetCardImages = nullptr;
    ExpectUserCardBack();
    // Zero means that each busy window opened by the run was closed again, on the error path as
    // well.
    EXPECT_EQ(WaitDepth, 0);
  }
}

TEST_F(DayPredictionTest, SecondRunAsksWhetherToReuseSavedPredictions) {
  // The question comes up only when the day already has predictions, so a first run has to be made
  // before the cases.
  PredictDayOnPage(false);
  struct Case {
    const char* name;
    int button;  // 0: the window closed
    bool runs;
    bool repredict;
  } cases[] = {{"closed", 0, false, false}, {"全て再予想", 1, true, true}, {"はい", 2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A marker in column 19 of race 1 at venue 1. A run overwrites the cell, so finding "old"
    // afterwards shows that nothing was run.
    IchinichiTbl[1][19][1] = "old";
    ut::ModalScript script;
    std::vector<std::string> lines;
    // The answer is queued before the call, since PredictDayOnPage does not return until the
    // window has been answered.
    script.Then("TSelectForm", [&](ui::TForm& form) {
      lines = ShownLines();
      EXPECT_EQ(form.Find<ui::TButton>("S1Btn")->Caption, "全て再予想");
      EXPECT_EQ(form.Find<ui::TButton>("S2Btn")->Caption, "はい");
      if (c.button == 0) ut::CloseByTitleBar(form);
      else form.Find<ui::TButton>(c.button == 1 ? "S1Btn" : "S2Btn")->UserClick();
    });
    PredictDayOnPage(false);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(IchinichiTbl[1][19][1] != "old", c.runs);
    // The flag is set anew by each answer: "はい" turns it off again after the case before it turned
    // it on. Closing the window leaves it false.
    EXPECT_EQ(IchinichiRepredict, c.repredict);
  }
}

TEST_F(DayPredictionTest, GridRowIsSelectedByOneClickAndOpenedByTheNext) {
  MainForm->MainPage.SetActivePage(&MainForm->AllYosouSht);
  ShowDayPredictionGrids();
  EXPECT_EQ(MainForm->AllYosouTab->AYJouLbl2.Caption, "中山");
  EXPECT_EQ(Grid(1).Cells(0, 0), "レース");
  EXPECT_EQ(Grid(3).Cells(0, 0), "  ");  // the day has two venues
  // Selecting a row only marks it; the page must not change until the same row is clicked again.
  Grid(1).SetRow(4);
  Grid(2).SetRow(7);  // clicking the second grid parks the first
  // AYosouRow keeps the selected row of each venue's grid. At most one grid has a selection, so
  // choosing row 7 in the second sends the first back to kDayGridNoRow.
  EXPECT_EQ(AYosouRow[2], 7);
  EXPECT_EQ(AYosouRow[1], kDayGridNoRow);
  EXPECT_EQ(Grid(1).Row(), kDayGridNoRow);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->AllYosouSht);
  // The grid gives the venue and the row gives the race, so row 7 of grid 2 opens race 2-7 and
  // moves the selection away from LoadDay's race 5.
  Grid(2).OnClick();  // the same row again opens it
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(SelRace, 7);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
}

TEST_F(DayPredictionTest, GridRowShowsTheTableWithItsSpacedColumns) {
  // The table is indexed by venue, column and race. Each cell carries its column number, so a
  // value that lands in the wrong column shows up.
  for (int c = 1; c <= kDayTableColumns; ++c) IchinichiTbl[1][c][2] = "x" + std::to_string(c);
  ShowDayGridRow(1, 2);
  for (int c = 1; c <= kDayTableColumns; ++c) {
    // Columns 1, 19 and from 21 on get a leading blank in the grid: column 19 shows " x19" but
    // column 20 shows "x20".
    const bool spaced = c == 1 || c == 19 || c >= 21;
    EXPECT_EQ(Grid(1).Cells(c, 2), (spaced ? " x" : "x") + std::to_string(c)) << "column " << c;
  }
  ShowDayGridRow(4, 2);   // no grid: nothing
  ShowDayGridRow(1, 13);  // the parking row stays empty
  EXPECT_EQ(Grid(1).Cells(1, 13), "");
}

// The day's race records, one data kind per race ("7" final, "9" cancelled)
// for each venue of LoadDay's day, in DayRAText.
void KeepRaceKinds(const std::vector<std::string>& kinds) {
  // Call this after LoadDay, which sets every offset to -1. Each string is a venue and each
  // character a race, so {"777", "77"} gives three races at the first venue and two at the second.
  DayRAText.clear();
  for (size_t v = 0; v < kinds.size(); ++v) {
    for (size_t r = 0; r < kinds[v].size(); ++r) {
      // The offset is taken before the record is appended, so it is the byte where that record
      // starts.
      RAOffsetTbl[v + 1][r + 1] = static_cast<std::int32_t>(DayRAText.size());
      DayRAText += RecordBuilder("RA", kinds[v][r]).Build();
    }
  }
}

// The day's payout file with live records and deleted ones; none when
// live is negative.
void WritePayouts(int live, int deleted = 0) {
  // The path is built from RaceHiduke, so the date has to be set before this is called.
  const std::string path = DayFilePath(JraDataDir, "HR", RaceHiduke, "");
  // Deletes the file instead of just skipping the write, because an earlier case may have left one
  // for the same date.
  if (live < 0) {
    sys::DeleteFile(path);
    return;
  }
  // Live records come first and deleted ones after them: WritePayouts(2, 1) writes races 01 and 02
  // with kind '2' and race 03 with kind '0'. With both counts at zero the file exists but is
  // empty.
  std::string bytes;
  // Each a race of its own of 東京 that day.
  for (int i = 0; i < live + deleted; ++i)
    bytes += RecordBuilder("HR", i < live ? '2' : '0')
                 .Set(HR::RaceKey, RaceHiduke + "050101" + (i < 9 ? "0" : "") + std::to_string(i + 1))
                 .Build();
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
}

TEST_F(DayPredictionTest, ResearchOpensOnlyWithAPayoutForEveryRaceRun) {
  // The button compares the number of live payouts with the number of races not cancelled, so
  // "797" needs two. All payouts are written as 東京 races, yet five of them satisfy the day of two
  // venues, so the count is what matters.
  struct Case {
    const char* name;
    std::vector<std::string> kinds;  // per venue
    int payouts;                     // live records; -1: no file
    int deleted;
    bool predicted;                       // a one-day run has been made
    std::vector<const char*> answers;     // the yes/no windows, in order
    int broughtByUpdate;                  // payouts after the update; -1: nothing new
    std::vector<std::string> shown;       // first line of each window
    bool predictsAgain;
    bool opens;
  };
  const char* const kAsk = "この日の払戻データが取り込まれていません。";
  const char* const kStill = "この日の払戻データは、まだ全レースぶん登録";
  const char* const kAgain = "馬場状態・オッズが更新されました。";
  const Case cases[] = {
      {"every race paid out", {"777", "77"}, 5, 0, true, {}, -1, {}, false, true},
      {"a cancelled race needs no payout", {"797"}, 2, 0, true, {}, -1, {}, false, true},
      {"a day not yet predicted is predicted first", {"77"}, 2, 0, false, {}, -1, {}, true, true},
      {"a payout file that lacks races", {"777"}, 2, 0, true, {"IieBtn"}, -1, {kAsk}, false, false},
      {"no payout file", {"77"}, -1, 0, true, {"IieBtn"}, -1, {kAsk}, false, false},
      {"deleted payouts do not count", {"777"}, 2, 1, true, {"IieBtn"}, -1, {kAsk}, false, false},
      {"an update with nothing new", {"77"}, 1, 0, true, {"HaiBtn"}, -1, {kAsk, kStill}, false, false},
      {"an update that still lacks races", {"777"}, 1, 0, true, {"HaiBtn"}, 2, {kAsk, kStill}, false, false},
      {"an update that brings them: predicted again", {"77"}, -1, 0, true, {"HaiBtn", "HaiBtn"}, 2, {kAsk, kAgain},
       true, true},
      {"an update that brings them: not predicted again", {"77"}, -1, 0, true, {"HaiBtn", "IieBtn"}, 2,
       {kAsk, kAgain}, false, false},
      {"an update that brings them to a day not predicted", {"77"}, -1, 0, false, {"HaiBtn"}, 2, {kAsk}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> races;
    // The race counts come from the kind strings, so the day and its records agree in size.
    for (const std::string& venue : c.kinds) races.push_back(static_cast<int>(venue.size()));
    LoadDay(races);
    KeepRaceKinds(c.kinds);
    RaceHiduke = "20261206";
    WritePayouts(c.payouts, c.deleted);
    // Set after LoadDay, which clears it. When it is true no run is made unless new payouts arrive
    // and the user agrees to one.
    IchinichiZumi = c.predicted;
    int opened = 0;
    ViewsEntry.ShowAYKenkyu = [&opened](const std::string&, const std::string&, const std::array<std::string, 3>&) {
      ++opened;
    };
    // Plays the update: it returns false when nothing new came, otherwise it rewrites the payout
    // file and returns true. The file changes while the click is being handled, so the button has
    // to count again afterwards.
    StoreWindowsEntry.UpdateJVData = [&c](std::uint8_t report) {
      EXPECT_EQ(report, 0);
      if (c.broughtByUpdate < 0) return false;
      WritePayouts(c.broughtByUpdate);
      return true;
    };
    std::vector<std::string> shown;
    ut::ModalScript script;
    for (const char* button : c.answers)
      script.Then("TKakuninForm", [&shown, button](ui::TForm& form) {
        shown.push_back(*MsgLine(1));
        form.Find<ui::TButton>(button)->UserClick();
      });
    // The notice that payouts are still lacking is a different window with only a close button,
    // and it comes after the questions, so it is queued last.
    if (!c.shown.empty() && c.shown.back() == kStill)
      script.Then("TPrintForm", [&shown](ui::TForm& form) {
        shown.push_back(*MsgLine(1));
        form.Find<ui::TButton>("TojiruBtn")->UserClick();
      });
    AYKenkyuBtnClick();
    // Nothing left in the script means that every expected window really came up.
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.shown);
    // LoadDay cleared the flags, so a set one can only come from a run made by this click.
    EXPECT_EQ(Predicted(1, 1), c.predictsAgain);
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    // The button is remembered even when the user declines and nothing opens.
    EXPECT_EQ(AYLastBtn, kAYKenkyuBtn);
    EXPECT_TRUE(UIReady);
    // Both hooks refer to variables of this pass of the loop and must not outlive it.
    ViewsEntry.ShowAYKenkyu = nullptr;
    StoreWindowsEntry.UpdateJVData = nullptr;
  }
}

// A payout file that is damaged (emptied) is told as such, naming it, not
// asked about as one not imported yet; nothing opens.
TEST_F(DayPredictionTest, ResearchTellsADamagedPayoutFileAndOpensNothing) {
  LoadDay({2});
  KeepRaceKinds({"77"});
  RaceHiduke = "20261206";
  IchinichiZumi = true;
  // Zero writes an empty file, unlike -1, which removes it. The program has to tell the two apart.
  WritePayouts(0);
  int opened = 0;
  ViewsEntry.ShowAYKenkyu = [&opened](const std::string&, const std::string&, const std::array<std::string, 3>&) {
    ++opened;
  };
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    // The labels are named Line1, Line2 and so on; the loop ends at the first number that has no
    // label.
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) told.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  AYKenkyuBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_FALSE(told.empty());
  EXPECT_NE(told.front().find("ファイルが壊れています"), std::string::npos);
  bool named = false;
  // The file name may stand in any line of the message, so all of them are searched.
  for (const std::string& line : told) named = named || line.find("HR20261206.dat") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_EQ(told.back(), "レコードが1件もありません");
  EXPECT_EQ(opened, 0);
  ViewsEntry.ShowAYKenkyu = nullptr;
}

TEST_F(DayPredictionTest, OutputPredictsAnUnpredictedDayFirst) {
  for (bool predicted : {false, true}) {
    SCOPED_TRACE(predicted ? "predicted" : "not predicted");
    LoadDay({12, 12});
    IchinichiZumi = predicted;
    std::vector<std::string> captions;
    ExchangeEntry.ShowOutputForm = [&captions](const std::string& caption) {
      captions.push_back(caption);
      // Checked at the moment the form opens, which proves that the prediction came before it and
      // not after.
      EXPECT_TRUE(IchinichiZumi);
    };
    AYOutputBtnClick();
    EXPECT_EQ(captions, std::vector<std::string>{"１日全レース予想の出力"});
    // A day already predicted is not run again: the flags cleared by LoadDay stay clear.
    EXPECT_EQ(Predicted(1, 1), !predicted);
    EXPECT_EQ(AYLastBtn, kAYOutputBtn);
    ExchangeEntry.ShowOutputForm = nullptr;
  }
}

TEST_F(DayPredictionTest, PageSetUpAgainFocusesTheButtonThatStartedWorkLast) {
  TAllYosouTab& tab = *MainForm->AllYosouTab;
  // Empty hooks let the two buttons finish their work without opening a window.
  ViewsEntry.ShowAYKenkyu = [](const std::string&, const std::string&, const std::array<std::string, 3>&) {};
  ExchangeEntry.ShowOutputForm = [](const std::string&) {};
  const struct {
    const char* name;
    void (*click)();
    ui::TButton& button;
  } cases[] = {{"研究", AYKenkyuBtnClick, tab.AYKenkyuBtn},
               {"出力", AYOutputBtnClick, tab.AYOutputBtn},
               {"1日全Ｒ予想", AllYosouBtnClick, tab.AllYosouBtn}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadDay({2});
    KeepRaceKinds({"77"});
    RaceHiduke = "20261206";
    // Two payouts for two races, so the research button opens at once and asks nothing.
    WritePayouts(2);
    IchinichiZumi = true;
    ut::ModalScript script;
    // Queued for all three buttons, though only the prediction button asks this question; that is
    // why Pending is not checked here.
    script.Press("TSelectForm", "S2Btn");  // a second run keeps the saved predictions
    c.click();
    // Leaving the page and coming back sets it up again, and that is when the focus goes to the
    // button used last.
    ut::Select(MainForm->MainPage, MainForm->HomeSht);
    ut::Select(MainForm->MainPage, MainForm->AllYosouSht);
    EXPECT_TRUE(c.button.Focused());
  }
  ViewsEntry.ShowAYKenkyu = nullptr;
  ExchangeEntry.ShowOutputForm = nullptr;
}

TEST_F(DayPredictionTest, CloseUpsMoveTheFocus) {
  TAllYosouTab& tab = *MainForm->AllYosouTab;
  ut::Select(MainForm->MainPage, MainForm->AllYosouSht);
  IchinichiZumi = true;
  // Once a choice is made the focus must not stay in the box. The track condition box hands it to
  // the main page, the other one to the prediction button.
  tab.AYBabaBox2D.UserSelect(0);
  EXPECT_TRUE(MainForm->MainPage.Focused());
  tab.AYYosouBox.UserSelect(0);
  EXPECT_TRUE(tab.AllYosouBtn.Focused());
}

}  // namespace
}  // namespace tavrin
