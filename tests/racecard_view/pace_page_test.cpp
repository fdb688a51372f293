// The pace page of a small card: the leaders and the predicted pace, the
// runners by position, the grid's reasons per runner, and what the mouse
// shows and the clicks open.
#include "racecard_view/pace_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/run_state.h"
#include "explorers/windows/person_windows.h"
#include "prediction/index_table_state.h"
#include "prediction/pace_scenario.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard_view/pace_grid.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Fills the card's shared arrays with four runners, stores two of the races the first runner led,
// and checks what ShowPaceTab makes of them in the labels and the grid. Tests change single array
// entries before showing the page, or call PaceGridCells and EarlyTime directly for one row or
// record. The click tests also depend on TenkaiSelRow, which keeps the selected row between
// clicks, and read the codes handed to the jockey and trainer windows from KishuPaneCode and
// ChouPaneCode.
constexpr const char* kKeyA = "2026110105030811";  // stored, early 35.2
constexpr const char* kKeyB = "2026110805040811";  // stored, early 36.0
constexpr const char* kKeyC = "2026111505050811";  // not stored

// Stores a race whose first four laps are laps[0..3].
void StoreRace(const std::string& key, std::vector<int> laps) {
  RecordBuilder rec("RA");
  rec.Set(RA::RaceKey, key);
  for (std::size_t k = 0; k < laps.size(); ++k) rec.Set(RA::LapTime.At(static_cast<int>(k) + 1), laps[k]);
  ASSERT_EQ(StoreRecordNow(rec.Build()), FileResult::kFiled);
}

// Four runners on a turf 1600 m card: 1 逃 that led three of its last five
// runs (two stored), 2 先, 3 好 with front-running experience, 4 差 with
// blinkers worn in its third-last run.
class PacePageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardOpen = true;
    UIReady = true;
    RunnerCount = 4;
    RaceHiduke = "20261213";
    RaceShibaDa = "芝";
    RaceKyori = 1600;
    const char* names[] = {"", "イチバン", "ニバン", "サンバン", "ヨンバン"};
    const char* styles[] = {"", "逃", "先", "好", "差"};
    for (int n = 1; n <= kMaxCardRows; ++n) {
      // Entry 0 is a filler, since runners count from 1. The test against RunnerCount also keeps n
      // within the five entries when the loop runs on over the card's unused rows.
      UmaNameArr[n] = n <= RunnerCount ? names[n] : "";
      KyakushitsuArr[n] = n <= RunnerCount ? styles[n] : "";
      SenkouKeikenArr[n] = "　";
      KishuCodeArr[n] = "0100" + std::to_string(n % 10);
      KishuNameArr[n] = "騎手";
      ChouCodeArr[n] = "0120" + std::to_string(n % 10);
      ChouNameArr[n] = "調教師" + std::to_string(n);
      BanushiArr[n] = "馬主" + std::to_string(n);
      CardOrder[n] = n;
      CardUMOffset[n] = -1;
    }
    std::vector<std::string> trainers;
    for (int n = 1; n <= RunnerCount; ++n) trainers.push_back(test_trainers::Trainer(ChouCodeArr[n], "調教師").Build());
    test_trainers::FileTrainers("2026", trainers);
    SenkouKeikenArr[3] = "先";
    // The style counts are set by hand and have to agree with the styles above: one 逃, one 先, one
    // 好.
    NigeCount = 1;
    SenkouCount = 1;
    KouiCount = 1;
    PaceScenario = "逃げ先行有利";
    // Runs 1 to 3 are the leads that the grid counts. Run 2 counts although it was second at the
    // first corner, while run 5, first there and second afterwards, does not; its pace Ｓ is
    // therefore absent from the expected [Ｈ1，Ｍ2].
    const char* corners[] = {"", " 1 1 2 3", " 2 1 1 1", " 1 1 1 1", " 3 3 3 3", " 1 2 2 2"};
    const char* paces[] = {"", "Ｈ", "Ｍ", "Ｍ", "Ｓ", "Ｓ"};
    const char* keys[] = {"", kKeyA, kKeyB, kKeyC, kKeyC, kKeyC};
    for (int run = 1; run <= kGosouRuns; ++run) {
      GosouKeibajou[1][run] = "東京";
      GosouCorner[1][run] = corners[run];
      GosouPace[1][run] = paces[run];
      GosouRaceKey[1][run] = keys[run];
      GosouKyori[1][run] = 1600;
    }
    StoreRace(kKeyA, {123, 110, 119, 120});
    StoreRace(kKeyB, {125, 115, 120, 118});
    // The races are written out before the cached day files are dropped, so that the page's reads
    // find both of them.
    ASSERT_TRUE(FlushStoreFiles());
    ClearDayFileCache();
    BlinkerArr[4] = "1";
    GosouBlinker[4][3] = "1";
    ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
    ut::Select(MainForm->ShutsuPage, MainForm->TenkaiSht);
  }

  static TTenkaiPage& Page() { return *MainForm->TenkaiPage; }
  static const std::string& Cell(int col, int row) { return Page().ShussouGrid.Cells(col, row); }
  // Moves the mouse to column col of grid row row and clicks there.
  static void ClickGrid(int col, int row) {
    ui::TStringGrid& grid = Page().ShussouGrid;
    const ui::TRect r = grid.CellRect(col, row);
    const int x = r.Left + 3, y = r.Top + 3;
    grid.UserMouseMove(0, x, y);
    grid.UserMouseDown(ui::mbLeft, 0, x, y);
    grid.UserMouseUp(ui::mbLeft, 0, x, y);
  }
};

TEST_F(PacePageTest, LeadersPaceAndPositionsOfASmallCard) {
  (void)ShowPaceTab();
  TTenkaiPage& p = Page();
  EXPECT_EQ(p.NigeLbl1.Caption.rfind("１イチバン", 0), 0u) << p.NigeLbl1.Caption;
  EXPECT_EQ(p.NigeLbl1.Left, 8);
  EXPECT_EQ(p.NigeLbl2.Caption, "先行馬の頭数…1頭");
  EXPECT_EQ(p.NigeLbl2.Left, 10);
  EXPECT_EQ(p.NigeLbl3.Caption, "");
  EXPECT_EQ(p.YPaceLbl3.Caption, "今回の予想ペース…");
  EXPECT_NE(p.YPaceLbl.Caption.find("ペース"), std::string::npos);
  EXPECT_EQ(p.YPaceLbl2.Caption, "【逃げ先行有利】");
  EXPECT_GE(p.YPaceLbl2.Left, p.YPaceLbl.Left + p.YPaceLbl.Width);  // the pace is not covered
  EXPECT_EQ(p.YNigeLbl.Caption, "①");
  EXPECT_EQ(p.YSenkouLbl.Caption, "②");
  EXPECT_EQ(p.YKouiLbl.Caption, "③");
  EXPECT_EQ(p.YSashiLbl.Caption, "④");
  EXPECT_EQ(p.YOikomiLbl.Caption, "");
  EXPECT_EQ(p.YYuuriLbl.Caption, "※①の単騎逃げ有利");
  EXPECT_EQ(p.YBameiLbl.Left + p.YBameiLbl.Width, p.YIchiMigiPnl.Left - p.YIchiPnl.Left - 1);
  // Row 19 lies outside the four runners' rows; together with TenkaiSelRow 0 it stands for no
  // selection.
  EXPECT_EQ(p.ShussouGrid.Row(), 19);
  EXPECT_EQ(TenkaiSelRow, 0);
}

TEST_F(PacePageTest, TheLoneLeaderNoteFollowsTheStyleCounts) {
  struct Case {
    const char* styles[5];
    std::uint8_t nige, senkou, koui;
    const char* note;
  };
  // A single 逃 gets the note, but not beside a second 逃 or two 先. With no 逃 a single 先 takes its
  // place if there is only one 好: counts 0, 1, 1 name runner 2, and 0, 1, 2 give no note.
  const Case cases[] = {
      {{"", "逃", "先", "好", "差"}, 1, 1, 1, "※①の単騎逃げ有利"},
      {{"", "逃", "逃", "好", "差"}, 2, 0, 1, ""},
      {{"", "逃", "先", "先", "差"}, 1, 2, 0, ""},
      {{"", "差", "先", "好", "追"}, 0, 1, 1, "※②の単騎逃げ有利"},
      {{"", "差", "先", "好", "好"}, 0, 1, 2, ""},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 4; ++n) KyakushitsuArr[n] = c.styles[n];
    NigeCount = c.nige;
    SenkouCount = c.senkou;
    KouiCount = c.koui;
    (void)ShowPaceTab();
    EXPECT_EQ(Page().YYuuriLbl.Caption, c.note) << int(c.nige) << int(c.senkou) << int(c.koui);
  }
}

TEST_F(PacePageTest, AScratchedRunnerIsNotPlacedAndItsNameIsBracketed) {
  IjouArr[2] = 1;
  (void)ShowPaceTab();
  EXPECT_EQ(Page().YSenkouLbl.Caption, "");
  EXPECT_EQ(Cell(1, 2), " (ニバン)");
  EXPECT_EQ(Cell(1, 1), " イチバン");
  IjouArr[2] = 0;
}

TEST_F(PacePageTest, GridRowsTellStyleLeadsTimesAndBlinkers) {
  (void)ShowPaceTab();
  EXPECT_EQ(Cell(0, 1), "１");
  EXPECT_EQ(Cell(2, 1), "*逃*");
  EXPECT_EQ(Cell(2, 2), "+先+");
  EXPECT_EQ(Cell(2, 3), " 好 ");
  // Two of the three leads have a stored race: 123 + 110 + 119 = 352 tenths and 125 + 115 + 120 =
  // 360 tenths give the range 35.2 to 36.0. The third lead has no time but still counts in the
  // number and the paces.
  EXPECT_EQ(Cell(8, 1), " ３回（芝35.2～36.0）[Ｈ1，Ｍ2]");
  EXPECT_EQ(Cell(8, 2), " ＜先行馬＞");
  EXPECT_EQ(Cell(8, 3), " ＜先行経験あり＞");
  EXPECT_EQ(Cell(8, 4), " ");
  EXPECT_EQ(Cell(7, 4), " 再Ｂ");
  EXPECT_EQ(Cell(7, 1), " ");
  EXPECT_EQ(Cell(3, 1), "      ");  // no indices yet
  for (int col = 0; col < kPaceGridCols; ++col) EXPECT_EQ(Cell(col, 5), " ");
}

TEST_F(PacePageTest, EarlyTimeAddsHalfTheFourthLapOnOddHundreds) {
  const std::string record = RecordBuilder("RA")
                                 .Set(RA::LapTime.At(1), 123)
                                 .Set(RA::LapTime.At(2), 110)
                                 .Set(RA::LapTime.At(3), 119)
                                 .Set(RA::LapTime.At(4), 125)
                                 .Build();
  const std::string noLaps = RecordBuilder("RA").Build();
  struct Case {
    const std::string* record;
    int distance;
    int tenths;
  };
  // 1700 and 2500 leave 100 m over after full 200 m laps, so half of the fourth lap is added: 352
  // + 125 / 2 = 352 + 62 = 414, with the half tenth dropped. 1600 and 1000 take only the first
  // three laps. Without laps the result is 0.
  const Case cases[] = {{&record, 1600, 352}, {&record, 1700, 414}, {&record, 1000, 352},
                        {&record, 2500, 414}, {&noLaps, 1700, 0}};
  const std::string none;
  for (const Case& c : cases) EXPECT_EQ(EarlyTime(*c.record, c.distance), c.tenths) << c.distance;
  EXPECT_EQ(EarlyTime(none, 1600), 0);
}

TEST_F(PacePageTest, OneTimedLeadShowsOnlyItsTime) {
  // Run 2 now points to a race that is not stored, so 35.2 is the only time left and no range is
  // written. The number of leads and their paces stay, as they come from the card's arrays.
  GosouRaceKey[1][2] = kKeyC;
  (void)ShowPaceTab();
  EXPECT_EQ(Cell(8, 1), " ３回（芝35.2）[Ｈ1，Ｍ2]");
}

TEST_F(PacePageTest, BlinkersNowAgainstThePastRuns) {
  struct Case {
    const char* now;
    const char* runs[6];
    const char* cell;
  };
  // Blinkers now and in the last run give a plain Ｂ, now but in none of the five runs 初Ｂ, now and
  // in an earlier run but not the last 再Ｂ. Without blinkers now the cell stays blank whatever the
  // past runs say.
  const Case cases[] = {
      {"1", {"", "1", "", "", "", ""}, "  Ｂ"},
      {"1", {"", "", "", "", "", ""}, " 初Ｂ"},
      {"1", {"", "", "", "", "", "1"}, " 再Ｂ"},
      {"", {"", "1", "1", "", "", ""}, " "},
  };
  for (const Case& c : cases) {
    BlinkerArr[4] = c.now;
    for (int run = 1; run <= kGosouRuns; ++run) GosouBlinker[4][run] = c.runs[run];
    StoreFaults faults;
    EXPECT_EQ(PaceGridCells(4, faults)[7], c.cell) << c.cell;
  }
}

TEST_F(PacePageTest, LeadingIndexMarks) {
  ShisuZumiPart = true;
  SenkouJunbanArr[2] = 2;
  SenkouShisuArr[2] = 490;
  struct Case {
    std::int32_t value, sou;
    std::int32_t rank;
    std::uint8_t ijou;
    const char* cell;
  };
  // Indices are in tenths, 523 showing as 52.3. Rank 1 gets stars, and 480 at rank 3 gets plus
  // signs where 400 at rank 4 gets nothing. A scratched runner loses the plus signs at rank 3 but
  // keeps the stars at rank 2. Index 0 falls back to the sou value in brackets, and to dashes when
  // that is 0 too.
  const Case cases[] = {
      {523, 0, 1, 0, " *52.3*"}, {480, 0, 3, 0, " +48.0+"}, {400, 0, 4, 0, "  40.0 "},
      {480, 0, 3, 1, "  48.0 "}, {480, 0, 2, 1, " *48.0*"}, {0, 455, 0, 0, " (45.5)"},
      {0, 0, 0, 0, "  ---- "},
  };
  for (const Case& c : cases) {
    SenkouShisuArr[3] = c.value;
    SouSenkouShisuArr[3] = c.sou;
    SenkouJuniArr[3] = c.rank;
    IjouArr[3] = c.ijou;
    StoreFaults faults;
    EXPECT_EQ(PaceGridCells(3, faults)[3], c.cell) << c.cell;
  }
  IjouArr[3] = 0;
}

TEST_F(PacePageTest, JockeyChangeAndSharedTrainerOrOwner) {
  GosouKishuCode[2][1] = "01009";
  GosouKishu[2][1] = "57.0甲乙丙丁";
  GosouKeibajou[2][1] = "中山";
  KishuNameArr[2] = "戊己";
  ChouCodeArr[3] = ChouCodeArr[1];
  BanushiArr[4] = BanushiArr[2];
  (void)ShowPaceTab();
  // The last run's jockey is taken from 57.0甲乙丙丁 without the leading 57.0 and cut to three
  // characters; the new name 戊己 is padded with two spaces to the same width.
  EXPECT_EQ(Cell(4, 2), " 甲乙丙→戊己  ");
  EXPECT_EQ(Cell(4, 1), " ");
  EXPECT_EQ(Cell(5, 1), " 調教師1");
  EXPECT_EQ(Cell(5, 3), " 調教師3");
  EXPECT_EQ(Cell(5, 2), " ");
  EXPECT_EQ(Cell(6, 2), " 馬主2");
  EXPECT_EQ(Cell(6, 4), " 馬主2");
  EXPECT_EQ(Cell(6, 1), " ");
  // A last-run code of 00000 is not taken for a change of jockey, although it differs from 01002.
  GosouKishuCode[2][1] = "00000";
  (void)ShowPaceTab();
  EXPECT_EQ(Cell(4, 2), " ");
}

TEST_F(PacePageTest, TheCircledNumberUnderTheMouseNamesItsRunner) {
  for (int n = 1; n <= 4; ++n) KyakushitsuArr[n] = "差";
  (void)ShowPaceTab();
  TTenkaiPage& p = Page();
  ASSERT_EQ(p.YSashiLbl.Caption, "①②③④");
  EXPECT_EQ(p.YSashiLbl.Width, 4 * 16);
  // Each number is 16 pixels wide, so x = 37 falls on index 37 / 16 = 2, the third number. x = 112
  // lies beyond the 64 pixels of text and clears the name.
  p.YSashiLbl.UserMouseMove(0, 2 * 16 + 5, 4);
  EXPECT_EQ(p.YBameiLbl.Caption, "③サンバン");
  p.YSashiLbl.UserMouseMove(0, 7 * 16, 4);
  EXPECT_EQ(p.YBameiLbl.Caption, "");
  p.YSashiLbl.UserMouseMove(0, 5, 4);
  EXPECT_EQ(p.YBameiLbl.Caption, "①イチバン");
  p.ShussouGrid.UserMouseMove(0, 5, 5);
  EXPECT_EQ(p.YBameiLbl.Caption, "");
}

TEST_F(PacePageTest, TheFirstClickSelectsAndTheSecondOpensTheColumnsWindow) {
  test_jockeys::FileJockeys("2026", {test_jockeys::Jockey("01002", "騎手二").Build(),
                                     test_jockeys::Jockey("01009", "騎手九").Build()});
  GosouKishuCode[2][1] = "01009";
  GosouKishu[2][1] = "57.0甲乙丙丁";
  GosouKeibajou[2][1] = "中山";
  // Sharing the codes fills the trainer cells of rows 1 and 2; an empty cell would open nothing.
  ChouCodeArr[3] = ChouCodeArr[2];
  ChouCodeArr[4] = ChouCodeArr[1];
  (void)ShowPaceTab();
  KishuPaneCode = {};
  ChouPaneCode = {};

  ClickGrid(4, 2);
  EXPECT_EQ(TenkaiSelRow, 2);
  EXPECT_EQ(KishuPaneCode[1], "");
  ClickGrid(4, 2);
  EXPECT_EQ(KishuPaneCode[1], "01002");
  EXPECT_EQ(KishuPaneCode[2], "01009");
  EXPECT_EQ(KishuKubun, 2);
  EXPECT_EQ(KishuAsOf, "20261213");

  // Row 2 is still selected, so one click in another column is enough.
  ClickGrid(5, 2);
  EXPECT_EQ(ChouPaneCode[1], "01202");
  ClickGrid(5, 1);
  EXPECT_EQ(ChouPaneCode[1], "01202");  // the first click on row 1 only selects
  ClickGrid(5, 1);
  EXPECT_EQ(ChouPaneCode[1], "01201");
  EXPECT_EQ(ChouPaneCode[2], "01202");

  // Column 4 is empty for row 3, and columns 2, 3 and 8 open nothing.
  KishuPaneCode = {};
  // Selects row 3 first, so that each click in the loop counts as a second click.
  ClickGrid(2, 3);
  for (int col : {4, 2, 3, 8}) {
    ClickGrid(col, 3);
    EXPECT_EQ(KishuPaneCode[1], "") << col;
  }

  ClickGrid(1, 1);
  EXPECT_EQ(MessageShownBy([] { ClickGrid(1, 1); }),
            std::vector<std::string>{"この競走馬のデータは、登録されていません。"});
}

TEST_F(PacePageTest, NothingOpensWhileTheProgramIsBusyOrAfterTheSheetIsClicked) {
  ChouCodeArr[3] = ChouCodeArr[2];
  (void)ShowPaceTab();
  KishuPaneCode = {};
  ChouPaneCode = {};
  ClickGrid(1, 2);
  UIReady = false;
  ClickGrid(5, 2);
  Page().ShussouGrid.UserDblClick();
  EXPECT_EQ(ChouPaneCode[1], "");
  UIReady = true;

  // The selection made before the busy time still holds, so a single click opens.
  ClickGrid(5, 2);
  EXPECT_EQ(ChouPaneCode[1], "01202");
  ChouPaneCode = {};
  // A click on the bare sheet drops the selection, after which a double click opens nothing and
  // two clicks are needed again.
  MainForm->TenkaiSht.UserMouseDown(ui::mbLeft, 0, 900, 20);
  EXPECT_EQ(TenkaiSelRow, 0);
  EXPECT_EQ(Page().ShussouGrid.Row(), 19);
  Page().ShussouGrid.UserDblClick();
  EXPECT_EQ(ChouPaneCode[1], "");
  ClickGrid(5, 2);
  ClickGrid(5, 2);
  EXPECT_EQ(ChouPaneCode[1], "01202");
}

TEST_F(PacePageTest, ADoubleClickOpensAtOnce) {
  (void)ShowPaceTab();
  ChouPaneCode = {};
  ClickGrid(5, 4);
  ChouPaneCode = {};
  Page().ShussouGrid.UserDblClick();
  EXPECT_EQ(ChouPaneCode[1], "");  // no other runner shares runner 4's trainer
  // Giving runner 1 the same code fills the cell. Showing the page again also drops the selection,
  // so the click below selects row 4 and the double click opens the window.
  ChouCodeArr[1] = ChouCodeArr[4];
  (void)ShowPaceTab();
  EXPECT_EQ(TenkaiSelRow, 0);
  ClickGrid(5, 4);
  Page().ShussouGrid.UserDblClick();
  EXPECT_EQ(ChouPaneCode[1], "01204");
}

}  // namespace
}  // namespace tavrin
