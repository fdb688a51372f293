// Opening the jockey, trainer, horse and result windows from the race card:
// what each window is asked to show and how the histories are cut.
#include "racecard_view/card_detail_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/card_mouse.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/name_column_windows.h"
#include "racecard_view/yosou_page.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"
#include "tests/racecard_view/card_page_fixture.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {
namespace {

// Four runners whose horses 1 to 3 have a horse record in the store.
class CardDetailTest : public CardPageTest {
 protected:
  // Runner n gets values ending in its own number, so an expectation shows which runner it came
  // from: runner 2 is horse 2019100012 with jockey 01002 and trainer 01202. RunnerCount is 4 from
  // the base SetUp, which therefore has to run first.
  void SetUp() override {
    CardPageTest::SetUp();
    // The blank at index 0 lets the array be indexed by runner number, which starts at 1.
    const char* names[] = {"", "イクスプレスト", "ドウレイザー", "リバーサイドランド", "ミライノウマ"};
    for (int n = 1; n <= RunnerCount; ++n) {
      UmaNameArr[n] = names[n];
      KettouNumArr[n] = "20191000" + std::to_string(10 + n);
      KishuCodeArr[n] = "0100" + std::to_string(n);
      ChouCodeArr[n] = "0120" + std::to_string(n);
      ChouNameArr[n] = "調教師" + std::to_string(n);
      BanushiArr[n] = "馬主" + std::to_string(n);
      UmaKigouArr[n] = "00";
    }
    RaceKyori = 2500;
    RaceYoubi = "日";
    // Runner 4 gets no record; the test of an unregistered horse relies on that.
    for (int n = 1; n <= 3; ++n) {
      const std::string rec =
          RecordBuilder("UM").Set(UM::KettoNum, KettouNumArr[n]).SetZen(UM::Bamei, UmaNameArr[n]).Build();
      ASSERT_EQ(FileRecord(rec, "DIFN"), FileResult::kFiled);
    }
    ASSERT_TRUE(FlushStoreFiles());
    std::vector<std::string> trainers;
    for (int n = 1; n <= RunnerCount; ++n)
      trainers.push_back(test_trainers::Trainer(ChouCodeArr[n], "調教師", 2024, "20241215").Build());
    test_trainers::FileTrainers("2024", trainers);
  }

  // Hovers row `row` at x and clicks there.
  static void ClickRow(int x, int row) {
    // The click takes no position. It works from the row and column kind that the move leaves in
    // SelUma and HoverCol, so the move has to come first.
    GosouImgMouseMove(x, RowY(row));
    GosouImgClick();
  }
  // Clicks row `row` at x; the lines of the message window that comes up.
  static std::vector<std::string> ClickForMessage(int x, int row) {
    return MessageShownBy([&] { ClickRow(x, row); });
  }
  static UmaPaneData Horse(const std::string& id) {
    UmaPaneData pane;
    pane.Kettou = id;
    return pane;
  }
  // This is a reference into the history, not a copy: it shows later changes to that entry, and a
  // call after a click looks up UmaHistPos afresh.
  static const UmaHistEntry& ShownHorse() { return UmaHistory[UmaHistPos]; }
};

TEST_F(CardDetailTest, AJockeyGoesToTheFirstPaneAndThePreviousOneToTheSecond) {
  test_jockeys::FileJockeys("2024", {test_jockeys::Jockey("01001", "騎手一", 2024).Build(),
                                     test_jockeys::Jockey("01002", "騎手二", 2024).Build()});
  ClickRow(kKishuX, 1);
  EXPECT_EQ(KishuPaneCode[1], "01001");
  EXPECT_EQ(KishuPaneCode[2], "");
  EXPECT_EQ(KishuAsOf, "20241215");
  EXPECT_EQ(KishuKubun, 2);
  EXPECT_TRUE(KishuForm->Visible);
  ClickRow(kKishuX, 2);
  EXPECT_EQ(KishuPaneCode[1], "01002");
  EXPECT_EQ(KishuPaneCode[2], "01001");
  // The jockey already in the first pane keeps both panes.
  ClickRow(kKishuX, 2);
  EXPECT_EQ(KishuPaneCode[1], "01002");
  EXPECT_EQ(KishuPaneCode[2], "01001");

  // The surface text decides the kind handed to the window: 2 for the turf race above, 3 for this
  // jump race.
  RaceShibaDa = "障";
  ClickRow(kChouX, 3);
  EXPECT_EQ(ChouKubun, 3);
  EXPECT_EQ(ChouPaneCode[1], "01203");
  ClickRow(kChouX, 4);
  EXPECT_EQ(ChouPaneCode[1], "01204");
  EXPECT_EQ(ChouPaneCode[2], "01203");
  EXPECT_EQ(ChouAsOf, "20241215");
}

TEST_F(CardDetailTest, AnUndecidedJockeyIsToldAndTheMarkingStillEnds) {
  KishuCodeArr[2] = "00000";
  GosouMarked = true;
  // Runner 3's latest run is put in the marked state. When the marking ends, the cell's colour is
  // worked out again from its GosouIjou value, and "01" gives kWinColor.
  GosouIjou[3][1] = "01";
  GosouCellColor[3][1] = kMarkedColor;
  EXPECT_EQ(ClickForMessage(kKishuX, 2), std::vector<std::string>{"騎手は、まだ未定です。"});
  EXPECT_FALSE(KishuForm->Visible);
  EXPECT_EQ(KishuPaneCode[1], "");
  EXPECT_FALSE(GosouMarked);
  EXPECT_EQ(GosouCellColor[3][1], kWinColor);
}

TEST_F(CardDetailTest, ANewHorseMovesTheLeftPaneToTheRight) {
  ClickRow(kNameX, 1);
  ASSERT_EQ(UmaHistPos, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100011");
  EXPECT_EQ(ShownHorse().UmaPaneName[1], "イクスプレスト");
  EXPECT_EQ(ShownHorse().UmaPaneChouCode[1], "01201");
  EXPECT_EQ(ShownHorse().UmaPaneChouName[1], "調教師1");
  EXPECT_EQ(ShownHorse().UmaPaneBanushiName[1], "馬主1");
  // The card supplies the owner by name alone, so the code stays empty.
  EXPECT_EQ(ShownHorse().UmaPaneBanushiCode[1], "");
  EXPECT_EQ(ShownHorse().UmaPaneKigou[1], "00");
  EXPECT_EQ(ShownHorse().UmaPaneKettou[2], "");
  EXPECT_EQ(ShownHorse().UmaHistHiduke, "20241215");
  EXPECT_EQ(ShownHorse().UmaHistYoubi, "日");
  EXPECT_EQ(ShownHorse().UmaHistKyori, 2500);
  EXPECT_TRUE(UmaForm->Visible);

  ClickRow(kNameX, 2);
  // A new chain: the request is entry 1 again.
  ASSERT_EQ(UmaHistPos, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100012");
  // UmaHistPane gathers one pane of an entry into a UmaPaneData, the form in which panes are
  // handed to ShowUmaForm.
  EXPECT_EQ(UmaHistPane(ShownHorse(), 2).Kettou, "2019100011");
  EXPECT_EQ(UmaHistPane(ShownHorse(), 2).ChouName, "調教師1");

  // The same horse on another day keeps the right pane.
  RaceHiduke = "20241222";
  // Starting from 12 on the left and 11 on the right (last two digits of the horse), the three
  // clicks give 13|12, then 12|13, then 11|12. The fourth click asks for horse 11 again on a new
  // date: the panes stay 11|12 and only the date of the entry moves on. Were the left pane pushed
  // over here too, the right one would show 11 as well.
  ClickRow(kNameX, 3);
  ClickRow(kNameX, 2);
  ClickRow(kNameX, 1);
  RaceHiduke = "20241229";
  ClickRow(kNameX, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100011");
  EXPECT_EQ(ShownHorse().UmaPaneKettou[2], "2019100012");
  EXPECT_EQ(ShownHorse().UmaHistHiduke, "20241229");
}

TEST_F(CardDetailTest, TheSameHorseOnTheSameDayOnlyBringsTheWindowBack) {
  ClickRow(kNameX, 1);
  ClickRow(kNameX, 2);
  // A copy is needed, because a reference would follow any change the next click makes to the
  // entry and the comparison would hold regardless.
  const UmaHistEntry before = ShownHorse();
  // Minimized and hidden at once, so the click has to undo both states.
  UmaForm->SetWindowState(ui::wsMinimized);
  UmaForm->Hide();
  ClickRow(kNameX, 2);
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[2], before.UmaPaneKettou[2]);
  EXPECT_EQ(UmaForm->WindowState(), ui::wsNormal);
  EXPECT_TRUE(UmaForm->Visible);

  // The explorer covering it is closed.
  Uma2Form->Show();
  // The flag is set along with the window so that the click can be seen to reset the two together.
  Uma2Open = 1;
  ClickRow(kNameX, 2);
  EXPECT_EQ(Uma2Open, 0);
  EXPECT_FALSE(Uma2Form->Visible);

  // The pedigree window covering it is closed, the explorer flag cleared.
  KettouForm->Show();
  KettouOpen = 1;
  Uma2Open = 1;
  ClickRow(kNameX, 2);
  EXPECT_EQ(Uma2Open, 0);
  EXPECT_FALSE(KettouForm->Visible);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100012");
}

TEST_F(CardDetailTest, AHorseWithoutARecordIsToldAndNothingOpens) {
  ClickRow(kNameX, 1);
  // Opening a horse cuts the result history back to one entry, so a position still at 2 shows that
  // the refused click stopped before touching either history.
  SeisekiHistPos = 2;
  EXPECT_EQ(ClickForMessage(kNameX, 4),
            std::vector<std::string>{"この競走馬のデータは、登録されていません。"});
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100011");
  EXPECT_EQ(SeisekiHistPos, 2);
}

TEST_F(CardDetailTest, ThePredictionPageOpensTheRunnerShownInTheRow) {
  test_jockeys::FileJockeys("2024", {test_jockeys::Jockey("01001", "騎手一", 2024).Build(),
                                     test_jockeys::Jockey("01003", "騎手三", 2024).Build()});
  // Rows 1 and 3 of the prediction page are swapped: row 1 shows runner 3, so selecting row 1 must
  // lead to horse 2019100013, jockey 01003 and trainer 01203.
  YosouRowOrder[1] = 3;
  YosouRowOrder[3] = 1;
  // PaintTargetImg tells the openers which page the selected row belongs to. Row and column are
  // set directly here, without a mouse move.
  PaintTargetImg = &MainForm->YosouPage->YosouImg;
  SelUma = 1;
  HoverCol = kHoverHorse;
  OpenHoveredUmaWindow();
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100013");
  OpenCardKishuWindow();
  EXPECT_EQ(KishuPaneCode[1], "01003");
  OpenCardChouWindow();
  EXPECT_EQ(ChouPaneCode[1], "01203");

  // The past-five-runs page shows runner r in row r.
  PaintTargetImg = &MainForm->GosouPage->GosouImg;
  // SelUma is still 1, but with the other page as target it now means runner 1, whatever
  // YosouRowOrder holds.
  OpenCardKishuWindow();
  EXPECT_EQ(KishuPaneCode[1], "01001");
}

TEST_F(CardDetailTest, AResultStartsANewResultChainAndCutsTheHorseHistory) {
  ClickRow(kNameX, 1);
  ClickRow(kNameX, 2);
  // Steps the horse window took on its own.
  ShowUmaForm(Horse("2015100001"), UmaPaneData{}, 2500, "芝", "20241215", "日", 0);
  ShowUmaForm(Horse("2014100001"), UmaPaneData{}, 2500, "芝", "20241215", "日", 0);
  // The two clicks leave one entry, since a horse opened from the card starts a new chain; the two
  // direct calls then add entries 2 and 3.
  ASSERT_EQ(UmaHistPos, 3);
  ShowSeisekiForm("2024010105010101", "", "", 0, 0);
  ShowSeisekiForm("2024010105010102", "", "", 0, 0);

  // Race 4 of runner 2 needs a venue and a race key for the double click to have a result to open.
  GosouKeibajou[2][4] = "東京";
  GosouRaceKey[2][4] = "2024060205030411";
  GosouImgMouseMove(PastRaceX(4), RowY(2));
  GosouImgDblClick();
  EXPECT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2024060205030411");
  EXPECT_EQ(SeisekiHistory[1].Name1, "ドウレイザー");
  // Of the three horse entries the current one survives and becomes entry 1, so the window still
  // shows 2014100001 and has nothing to step back to.
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_EQ(UmaHistory[1].UmaPaneKettou[1], "2014100001");

  // A horse cuts the result history and starts a new horse chain.
  ShowSeisekiForm("2024010105010103", "", "", 0, 0);
  // The result chain stood at 2 after the call above. The click keeps its last entry,
  // 2024010105010103, as entry 1, and the new horse pushes the surviving 2014100001 into the right
  // pane.
  ClickRow(kNameX, 3);
  EXPECT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2024010105010103");
  EXPECT_EQ(UmaHistPos, 1);
  EXPECT_EQ(ShownHorse().UmaPaneKettou[1], "2019100013");
  EXPECT_EQ(ShownHorse().UmaPaneKettou[2], "2014100001");
}

TEST_F(CardDetailTest, ARightPressSwitchesThePastRaceLayout) {
  GosouImgMouseDown(ui::mbLeft, PastRaceX(1), RowY(1));
  EXPECT_EQ(GosouMode, 1);
  GosouImgMouseDown(ui::mbRight, PastRaceX(1), RowY(1));
  EXPECT_EQ(GosouMode, 2);
  ZensouMidashiPnlMouseDown(ui::mbRight);
  EXPECT_EQ(GosouMode, 1);
  // Without runners the right press is ignored and the layout stays at 1.
  RunnerCount = 0;
  ZensouMidashiPnlMouseDown(ui::mbRight);
  EXPECT_EQ(GosouMode, 1);
}

}  // namespace
}  // namespace tavrin
