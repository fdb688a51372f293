// The past-five-runs page: the shared left columns, the past-race cells and
// their texts, the hovered row and the hint line below the rows.
#include "racecard_view/gosou_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_tables.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/gosou_texts.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/row_highlight.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

// Paints the past-five-runs page into a picture and checks it by sampling pixels or counting
// coloured ones, and checks the cell texts directly. The tests fill the global card arrays after
// OpenCard, then call PaintGosouPage or MakeGosouCellTexts, which read those arrays. Arrays are
// indexed by row from 1, and the past-race ones also by race from 1, the latest run. A hover test
// changes the selected row and has the highlight drawn and removed on the painted page.
struct BracketCase {
  const char* name;
  int runners;
  std::vector<int> bracketOfRow;  // rows 1..runners
};

TEST_F(CardPageTest, BracketColumnGroupsTheHorsesByCardSize) {
  const BracketCase cases[] = {
      {"9 runners: brackets 1-7 one each, 8 two", 9, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
      {"16 runners: two each", 16, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
      {"17 runners: bracket 8 three", 17, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8}},
      {"18 runners: brackets 7 and 8 three", 18,
       {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}},
  };
  for (const BracketCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run from 9 up to 18 runners on the same page, so each painting has to replace the
    // brackets left by the one before.
    OpenCard(c.runners);
    PaintGosouPage();
    for (int row = 1; row <= c.runners; ++row) {
      SCOPED_TRACE(row);
      // The right part of the bracket cell, beside the numbers.
      EXPECT_EQ(Pixel(Gosou(), 19, WakuPnl.RowTop(row) + 13), WakuColorTbl[c.bracketOfRow[row - 1]]);
    }
    // A grey line closes the last bracket.
    EXPECT_EQ(Pixel(Gosou(), 10, WakuPnl.RowTop(c.runners + 1) - 1), kFrameGrey);
  }
}

TEST_F(CardPageTest, ScratchedRunnerIsStruckThroughAndShowsCancelledInsteadOfWeightAndOdds) {
  OpenCard(3);
  TanOddsDispArr[1] = "12.3";
  TanOddsDispArr[2] = "12.3";
  // A non-zero value marks runner 2 as scratched. Runner 1 has the same odds and stays as the row
  // to compare with.
  IjouArr[2] = 1;
  PaintGosouPage();
  // Rows are 27 pixels apart; the band takes 26 of them and leaves out the last column, so it
  // stays within one row of the panel.
  const auto band = [](const PagePanel& p, int row) {
    return ui::Rect(p.Left, p.RowTop(row), p.Right() - 1, p.RowTop(row) + 26);
  };
  const ui::TRect name1 = ui::Rect(BameiPnl.Left + 22, BameiPnl.RowTop(1) + 1, BameiPnl.Right() - 2,
                                   BameiPnl.RowTop(1) + 14);
  const ui::TRect name2 = ui::Rect(name1.Left, name1.Top + 27, name1.Right, name1.Bottom + 27);
  // The same name, once with the strike-through line.
  EXPECT_GT(CountInk(Gosou(), name2), CountInk(Gosou(), name1) + 30);
  // "(取消)" in brown in the weight line and in place of the black odds.
  EXPECT_GT(CountTinted(Gosou(), band(KishuPnl, 2)), 0);
  EXPECT_GT(CountTinted(Gosou(), band(YosouPnl, 2)), 0);
  EXPECT_EQ(CountTinted(Gosou(), band(KishuPnl, 1)), 0);
  EXPECT_EQ(CountTinted(Gosou(), band(YosouPnl, 1)), 0);
  // Row 1 must have ink here, otherwise the missing tint above could just mean an empty odds cell.
  EXPECT_GT(CountInk(Gosou(), band(YosouPnl, 1)), 0);
}

TEST_F(CardPageTest, HoveredRowLightensPastRaceCellsKeepingTheirHue) {
  OpenCard(3);
  for (int row = 1; row <= 3; ++row) {
    // Race 4 gets no colour of its own, so it stands for the plain white cell that turns light
    // yellow under the pointer.
    GosouCellColor[row][1] = kWinColor;
    GosouCellColor[row][2] = kSecondColor;
    GosouCellColor[row][3] = kMarkedColor;
  }
  PaintGosouPage();
  // The selected row and hover column are set by hand, in place of a pointer move, before the
  // highlight is drawn.
  SelUma = 2;
  HoverCol = 1;
  HighlightRow();
  // Samples a point inside the cell, 50 pixels from its left edge and 13 below the row top.
  const auto cell = [&](int row, int race) {
    return Pixel(Gosou(), SeisekiCellLeft(race) + 50, SeisekiPnl.RowTop(row) + 13);
  };
  EXPECT_EQ(cell(2, 1), ui::RGB(255, 224, 224));
  EXPECT_EQ(cell(2, 2), ui::RGB(224, 224, 255));
  EXPECT_EQ(cell(2, 3), ui::RGB(208, 255, 208));
  EXPECT_EQ(cell(2, 4), ui::RGB(255, 255, 192));
  EXPECT_EQ(Pixel(Gosou(), RotationPnl.Left + 3, RotationPnl.RowTop(2) + 3), ui::RGB(255, 255, 192));
  // The rows above and below the hovered one must keep their full colours.
  EXPECT_EQ(cell(1, 1), kWinColor);
  EXPECT_EQ(cell(3, 3), kMarkedColor);

  // Clearing has to reset the hover state and also bring back each cell's own colour, which
  // differs from race to race.
  ClearRowHighlight();
  EXPECT_EQ(SelUma, 0);
  EXPECT_EQ(HoverCol, kHoverNone);
  EXPECT_EQ(cell(2, 1), kWinColor);
  EXPECT_EQ(cell(2, 2), kSecondColor);
  EXPECT_EQ(cell(2, 3), kMarkedColor);
  EXPECT_EQ(cell(2, 4), kCellWhite);
}

TEST_F(CardPageTest, HintLineIsDrawnOnlyBelowFewerThanEighteenRunners) {
  // The strip just below row 17, which an eighteenth runner would need. Both the green ground and
  // the white lettering are looked for, so a bare ground would not pass.
  const ui::TRect hint = ui::Rect(666, 535, 960, 546);
  OpenCard(17);
  PaintGosouPage();
  EXPECT_GT(CountColor(Gosou(), hint, kGroundGreen), 0);
  EXPECT_GT(CountColor(Gosou(), hint, ui::clWhite), 0);
  OpenCard(18);
  PaintGosouPage();
  // The detail boxes take the space: no text on green there.
  EXPECT_EQ(CountColor(Gosou(), hint, kGroundGreen), 0);
}

TEST_F(CardPageTest, NothingIsPaintedWithoutAnOpenCard) {
  OpenCard(3);
  PaintGosouPage();
  // With one runner a repaint would cover row 2 with green. The bracket colour still found there
  // shows that the closed card stopped the painting.
  RunnerCount = 1;
  CardOpen = false;
  PaintGosouPage();
  // No green ground painted over the rows below the first.
  EXPECT_EQ(Pixel(Gosou(), 19, WakuPnl.RowTop(2) + 13), WakuColorTbl[2]);
}

// A past race of row 1, race 1: a win at Tokyo.
void SetPastRace() {
  GosouKeibajou[1][1] = "東京";
  GosouHiduke[1][1] = "20190601";
  GosouShibaDa[1][1] = "芝";
  GosouKyori[1][1] = 1600;
  GosouBaba[1][1] = "良";
  // GosouIjou holds the official result and GosouChakujun the order of crossing the line. Equal
  // values mean no demotion; 03 against 06 is shown as 降.
  GosouIjou[1][1] = "01";
  GosouChakujun[1][1] = "01";
  GosouTimeSa[1][1] = "0.2";
  GosouKishu[1][1] = "57.0騎手名";
  GosouBataijuu[1][1] = "480";
  GosouClass[1][1] = " 500";
  GosouCorner[1][1] = " 5 6 5 4";
  GosouTime[1][1] = "1335";
  GosouAgari[1][1] = "335";
}

// One variation of the past race from SetPastRace. The change function edits the global arrays
// before the texts are made; mode selects layout 1, with the margin, or layout 2, with the time.
// dx is the sideways shift of the finishing position, negative to the left.
struct CellCase {
  const char* name;
  void (*change)();
  int mode;
  std::string chaku;
  bool bold;
  int dx;
  std::string chakusa;  // layout 1
  std::string time;     // layout 2
};

// A placed runner is bold and loses 5 pixels of position for a second digit. The signs 降 and 消 are
// not bold and move left by 2. An empty crossing order cannot be compared, so the official 04
// stands as ４.
TEST_F(CardPageTest, PastRaceCellTexts) {
  const CellCase cases[] = {
      {"winner", [] {}, 1, "１", true, 0, "0.2", ""},
      {"twelfth, two digits further left", [] { GosouIjou[1][1] = GosouChakujun[1][1] = "12"; }, 1, "12",
       true, -5, "0.2", ""},
      {"demoted: no margin in layout 1",
       [] {
         GosouChakujun[1][1] = "03";
         GosouIjou[1][1] = "06";
       },
       1, "降", false, -2, "", ""},
      {"demoted: time still shown in layout 2",
       [] {
         GosouChakujun[1][1] = "03";
         GosouIjou[1][1] = "06";
       },
       2, "降", false, -2, "", "1.33.5"},
      {"scratched", [] { GosouIjou[1][1] = GosouChakujun[1][1] = "消"; }, 2, "消", false, -2, "", ""},
      {"crossing order unknown is no demotion", [] { GosouChakujun[1][1] = ""; GosouIjou[1][1] = "04"; },
       1, "４", true, 0, "0.2", ""},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenCard(1);
    // Written anew for each case, so that no change from the case before remains.
    SetPastRace();
    c.change();
    const GosouCellTexts texts = MakeGosouCellTexts(1, 1, c.mode);
    EXPECT_EQ(texts.chaku, c.chaku);
    EXPECT_EQ(texts.chakuBold, c.bold);
    EXPECT_EQ(texts.chakuDx, c.dx);
    EXPECT_EQ(texts.chakusa, c.chakusa);
    EXPECT_EQ(texts.time, c.time);
  }
}

TEST_F(CardPageTest, PastRaceCellCommonTextsAndSecondLayout) {
  OpenCard(1);
  SetPastRace();
  GosouHiduke[1][1] = "20190105";
  GosouKyori[1][1] = 800;
  GosouKeibajou[1][1] = "札幌";
  GosouCorner[1][1] = "        ";
  const GosouCellTexts first = MakeGosouCellTexts(1, 1, 1);
  // The venue is cut to its first character, the zeros of month and day become blanks, 800 metres
  // is written 08, and the jockey's name keeps two characters after the weight.
  EXPECT_EQ(first.keibajou, "札");
  EXPECT_EQ(first.hiduke, " 1. 5");
  EXPECT_EQ(first.course, "芝08良");
  EXPECT_EQ(first.kishu, "57.0騎手");
  const GosouCellTexts second = MakeGosouCellTexts(1, 1, 2);
  EXPECT_EQ(second.ichi, "");
  EXPECT_EQ(second.agari, "33.5");
  // Four corner positions of two characters each, of which the last three are shown. A blank
  // position gets no point after it, so a lone last corner gives five blanks, a point and 12.
  GosouCorner[1][1] = "      12";
  EXPECT_EQ(MakeGosouCellTexts(1, 1, 2).ichi, "     .12");
  GosouCorner[1][1] = " 5 6 5 4";
  EXPECT_EQ(MakeGosouCellTexts(1, 1, 2).ichi, " 6. 5. 4");
  // Without a venue name there is no past race to describe, so the course text stays empty
  // although distance and going are still set.
  GosouKeibajou[1][1].clear();
  EXPECT_EQ(MakeGosouCellTexts(1, 1, 1).course, "");
}

// The race date decides the wording, with 1 June 2019 the first day of the new names. A class that
// is not an amount, such as ＯＰ, passes unchanged.
TEST(GosouClassTextTest, MoneyClassesAreNamedByWinsFromJune2019) {
  EXPECT_EQ(GosouClassText(" 500", "20190531"), " 500");
  EXPECT_EQ(GosouClassText(" 500", "20190601"), "１勝");
  EXPECT_EQ(GosouClassText("1000", "20200101"), "２勝");
  EXPECT_EQ(GosouClassText("1600", "20190601"), "３勝");
  EXPECT_EQ(GosouClassText("ＯＰ", "20200101"), "ＯＰ");
}

// Five full-width characters take ten bytes in Shift-JIS, and half-width digits bring １０ヵ月半 down
// to eight. The three-character texts take six bytes and keep their full-width digits.
TEST(RotationCellTextTest, TenByteTextsGetHalfWidthDigits) {
  EXPECT_EQ(RotationCellText("１０ヵ月半"), "10ヵ月半");
  EXPECT_EQ(RotationCellText("中２週"), "中２週");
  EXPECT_EQ(RotationCellText("初出走"), "初出走");
}

TEST_F(CardPageTest, HeaderPanelsLieOverTheColumns) {
  TGosouPage& page = *MainForm->GosouPage;
  EXPECT_EQ(page.Zensou5Pnl.Caption, "５走前");
  EXPECT_EQ(page.Zensou1Pnl.Caption, "前走");
  // The captions lie inside ZensouMidashiPnl and their Left counts from its edge, so both offsets
  // are added before comparing with the column on the page.
  EXPECT_EQ(page.ZensouMidashiPnl.Left + page.Zensou1Pnl.Left, SeisekiCellLeft(1));
  EXPECT_EQ(page.ZensouMidashiPnl.Left + page.Zensou5Pnl.Left, SeisekiCellLeft(5));
  EXPECT_EQ(page.GYosouMidashiPnl.Caption, "予想印・オッズ");
  EXPECT_EQ(page.GRotationMidashiPnl.Color, ui::RGB(176, 192, 255));
  EXPECT_EQ(page.GRotationMidashiPnl.Height, 18);
}

}  // namespace
}  // namespace tavrin
