// The index page: the texts of its cells, the colours of the past runs
// before and after each stage of the computation, the hovered row, the
// graph box and the clicks.
#include "racecard_view/shisu_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/shisu_cells.h"
#include "racecard_view/shisu_graph.h"
#include "racecard_view/shisu_mouse.h"
#include "racecard_view/shisu_templates.h"
#include "racecard_view/shisu_texts.h"
#include "tests/racecard_view/card_page_fixture.h"
#include "explorers/windows/entry.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Tests the index page from its texts up to its clicks. The first tests call the text functions on
// global arrays and put the values back, since later tests share them. The page tests open a card,
// paint into the page's image and judge it by sampled colours and counts of ink. The mouse tests
// call the handlers directly: a move sets SelUma and HoverCol, and a click acts on what the last
// move hovered, so the move has to come first.
struct TextCase {
  const char* name;
  std::string got;
  std::string want;
};

TEST(ShisuTextTest, FiguresWithOneDecimalAndInWholePoints) {
  // Figures are held in tenths, so 615 is 61.5. Short ones are padded on the left to keep the
  // columns straight, and 0 means no figure and gives dashes. Whole points round at the half: 45
  // is 4.5 and becomes " 5", 614 becomes "61".
  const TextCase cases[] = {
      {"split figure", SplitFigureText(615).whole + "|" + SplitFigureText(615).tenth, "61|5"},
      {"split figure below 100", SplitFigureText(95).whole + "|" + SplitFigureText(95).tenth, " 9|5"},
      {"one decimal", OneDecimalText(615), "61.5"},
      {"one decimal right-aligned", OneDecimalText(95), " 9.5"},
      {"one decimal of nothing", OneDecimalText(0), "---"},
      {"whole points round half up", WholePointsText(615), "62"},
      {"whole points round down", WholePointsText(614), "61"},
      {"whole points below 10", WholePointsText(45), " 5"},
      {"whole points of the top figure", WholePointsText(990), "99"},
      {"whole points of nothing", WholePointsText(0), "--"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(ShisuTextTest, ProgramMarkDecorationAndScratch) {
  // The confidence decorates ◎ alone: "-" at 30, nothing at 70, "+" at 85 and "*" at 90. An ijou
  // of 1 or 2 puts 消 in place of the mark, whether there was one or not. A missing mark gives four
  // blanks, the width of a full-width mark between two narrow ones.
  struct Case {
    const char* name;
    std::string mark;
    int shinraido;
    int ijou;
    std::string text;
    bool small;
  } cases[] = {
      {"◎ of a weak prediction", "◎", 30, 0, "-◎-", false},
      {"◎ of a clear pick", "◎", 85, 0, "+◎+", false},
      {"◎ of a very clear pick", "◎", 90, 0, "*◎*", false},
      {"◎ of a normal prediction", "◎", 70, 0, " ◎ ", false},
      {"○ is never decorated", "○", 90, 0, " ○ ", false},
      {"注 is small", "注", 90, 0, " 注 ", true},
      {"no mark", "", 70, 0, "    ", false},
      {"a scratched runner", "◎", 90, 1, " 消 ", true},
      {"an excluded runner", "", 70, 2, " 消 ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShirushiArr[1] = c.mark;
    Shinraido = c.shinraido;
    IjouArr[1] = static_cast<std::uint8_t>(c.ijou);
    const ProgramMark mark = ProgramMarkText(1);
    EXPECT_EQ(mark.text, c.text);
    EXPECT_EQ(mark.small, c.small);
  }
  // The arrays are global, so what the last case left would show up in later tests.
  ShirushiArr[1].clear();
  Shinraido = 0;
  IjouArr[1] = 0;
}

TEST(ShisuTextTest, DisregardedRunsOnTwoLines) {
  // Element 0 is unused; runs 1, 3 and 5 are flagged. The first line covers runs 1 to 3 and the
  // second 4 and 5, with a blank for a run that is not flagged, so each digit keeps its place.
  DogaishiFlags[7] = {0, 1, 0, 1, 0, 1};
  const DogaishiLines lines = DogaishiLineTexts(7);
  EXPECT_EQ(lines.first, "1 3");
  EXPECT_EQ(lines.second, " 5");
  EXPECT_EQ(DogaishiLineTexts(8).first, "   ");
  DogaishiFlags[7] = {};
}

TEST(ShisuTextTest, BodyWeightChangeOfTheGraphBox) {
  // A change in brackets is accepted with narrow or full-width signs. One digit comes out
  // full-width and two digits narrow, so both take the same room. With "---" the interval decides:
  // 0 months and 0 weeks is a first start, 6 months an unknown change.
  struct Case {
    const char* name;
    std::string weight;
    int months, weeks;
    std::string text;
  } cases[] = {
      {"two-digit gain", "480(+12)", 1, 0, "＋12㌔"},
      {"two-digit loss", "480(-10)", 1, 0, "－10㌔"},
      {"one-digit gain", "480(＋2)", 1, 0, "＋２㌔"},
      {"one-digit loss", "480(－4)", 1, 0, "－４㌔"},
      {"no change", "480(±0)", 1, 0, "±０㌔"},
      {"first start", "480(---)", 0, 0, "初出走"},
      {"change unknown after a rest", "480(---)", 6, 0, "---㌔"},
      {"no body weight", "", 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BataijuuArr[1] = c.weight;
    KankakuTsukiArr[1] = c.months;
    ChuuShuuArr[1] = c.weeks;
    EXPECT_EQ(GraphWeightChangeText(1), c.text);
  }
  // ChuuShuuArr needs no reset, as each case leaves it at 0.
  BataijuuArr[1].clear();
  KankakuTsukiArr[1] = 0;
}

TEST(ShisuTextTest, GraphPointsBridgeRunsWithoutAFigure) {
  // Runs 1 and 3 have figures; the zeros mean none and give no point, so the second point is run
  // 3.
  GosouSPShisu[1] = {0, 600, 0, 500, 0, 0};
  const std::vector<GraphPoint> points = SpeedGraphPoints(1);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].run, 1);
  // A run further back stands 49 pixels further left: run 1 at 219, run 3 at 219 - 2 * 49 = 121.
  EXPECT_EQ(points[0].x, 219);
  // The best figure sits at 4 and the others one pixel lower for each whole point: 500 is ten
  // points below 600, hence 14.
  EXPECT_EQ(points[0].y, 4);
  EXPECT_EQ(points[1].run, 3);
  EXPECT_EQ(points[1].x, 121);
  EXPECT_EQ(points[1].y, 14);
  // Far below the best, a point stays inside the graph.
  GosouSPShisu[1] = {0, 900, 100, 0, 0, 0};
  // 80 points below the best would be 4 + 80 = 84, so the point is held at 23.
  EXPECT_EQ(SpeedGraphPoints(1)[1].y, 23);
  GosouSPShisu[1] = {};
}

// Four runners on the index page with past runs 1 to 5 of row 1 and the
// index page's image as the painters' target.
class ShisuPageTest : public CardPageTest {
 protected:
  void SetUp() override {
    CardPageTest::SetUp();
    OpenCard(4);
    // Row 1 alone gets past runs; the tests use the other rows as rows without any.
    for (int n = 1; n <= kGosouRuns; ++n) {
      GosouKeibajou[1][n] = "東京";
      GosouHiduke[1][n] = "20240601";
      GosouShibaDa[1][n] = "芝";
      GosouKyori[1][n] = 1600;
      GosouBaba[1][n] = "良";
      // The run number is part of the key, so a click test can tell which run was opened.
      GosouRaceKey[1][n] = "2024060105030" + std::to_string(n) + "11";
      // 500 is the highest closing figure that colours nothing, so these runs stay white until a
      // test changes them.
      GosouSueShisu[1][n] = 500;
      GosouRank[1][n] = "Ｃ";
    }
    // PaintShisuPage draws nothing while the target is another page's image.
    PaintTargetImg = &Shisu();
  }

  // The ground of past run n of a row, beside its texts.
  ui::TColor RunGround(int row, int n) {
    return Pixel(Shisu(), ShisuCellLeft(n) + 89, SSSeisekiPnl.RowTop(row) + 20);
  }
  // Ink inside a cell of a row, off its frame lines.
  int CellInk(const PagePanel& panel, int row) {
    const int y = panel.RowTop(row);
    return CountInk(Shisu(), ui::Rect(panel.Left + 1, y + 1, panel.Right() - 2, y + 25));
  }
  int RunInk(int row, int n) {
    const int x = ShisuCellLeft(n), y = SSSeisekiPnl.RowTop(row);
    // Both the cell's own colour and its hovered shade count as ground, so the result is the same
    // for a hovered row.
    return CountPixels(Shisu(), ui::Rect(x + 40, y, x + 90, y + 25), [&](ui::TColor c) {
      return c != ShisuCellColor[row][n] && c != HoverCellColor(ShisuCellColor[row][n]);
    });
  }
  static int BoxTop() { return MicroBoxTop(kShisuImgHeight); }
  // Ink of the graph box (white) and of its heading box (light yellow).
  int GraphBoxInk() {
    const ui::TRect box = ui::Rect(CardTemplates.MicroGPnl.Left + 1, BoxTop() + 1,
                                   CardTemplates.MicroGPnl.Right() - 2, BoxTop() + 44);
    return CountInk(Shisu(), box);
  }
  int HeadingInk() {
    return CountInk(Shisu(), ui::Rect(2, BoxTop() + 2, CardTemplates.MidashiPnl.Right() - 2, BoxTop() + 44));
  }
  // The page shown on the race-card tab, so that the main window's paint
  // handler paints it.
  void ShowIndexPage() {
    // Both levels must be in front: the race-card tab in the main window and the index page within
    // it.
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    MainForm->ShutsuPage.SetActivePage(&MainForm->ShisuSht);
  }
};

TEST_F(ShisuPageTest, EachStageOfTheComputationFillsItsCellsAndColours) {
  // Element 0 is unused. Runs 2 and 4 share the best speed figure, 600, and run 2 also has the
  // best closing figure, 620, so it is a candidate for both colours.
  GosouSPShisu[1] = {0, 550, 600, 0, 600, 0};
  GosouSenkouShisu[1] = {0, 480, 500, 0, 520, 0};
  GosouSueShisu[1] = {0, 500, 620, 540, 500, 500};
  SPShisuArr[1] = 600;
  SenkouShisuArr[1] = 500;
  SouSPShisuArr[1] = 580;
  SokodikaraArr[1] = 615;
  SueShisuArr[1] = 620;
  SouSueShisuArr[1] = 560;

  // Before any computation: no index text, every past run white.
  PaintShisuPage();
  // All figures are already in the arrays, so the empty cells show that the stage flags decide
  // what is painted.
  EXPECT_EQ(CellInk(SSKonkaiPnl, 1), 0);
  EXPECT_EQ(CellInk(SSSougouPnl, 1), 0);
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(RunGround(1, n), kCellWhite) << n;
  EXPECT_EQ(RunInk(1, 2), 0);

  // The first stage: speed texts, pink runs (both of the tie), no blue.
  ShisuZumiPart = true;
  PaintShisuPage();
  const int konkaiTop = SSKonkaiPnl.RowTop(1);
  const ui::TRect upper = ui::Rect(SSKonkaiPnl.Left + 1, konkaiTop + 8, SSKonkaiPnl.Right() - 2, konkaiTop + 15);
  EXPECT_GT(CountInk(Shisu(), upper), 0) << "the speed line moves up";
  EXPECT_EQ(RunGround(1, 2), kWinColor);
  EXPECT_EQ(RunGround(1, 4), kWinColor);
  EXPECT_EQ(RunGround(1, 1), kCellWhite);
  EXPECT_EQ(RunGround(1, 3), kCellWhite);
  EXPECT_GT(RunInk(1, 2), 0);

  // Both stages: the closing figures, the best closing run light blue.
  ShisuZumi = true;
  PaintShisuPage();
  // Run 2 now leads in closing figure too, but pink goes before light blue.
  EXPECT_EQ(RunGround(1, 2), kWinColor);
  EXPECT_EQ(RunGround(1, 4), kWinColor);
  EXPECT_EQ(RunGround(1, 3), kCellWhite) << "540 is not the best closing figure";
  EXPECT_GT(CellInk(SSSougouPnl, 1), 0);
  // A best closing figure of 500 or below colours nothing.
  GosouSPShisu[1] = {0, 550, 0, 0, 0, 0};
  GosouSueShisu[1] = {0, 500, 620, 540, 500, 500};
  PaintShisuPage();
  EXPECT_EQ(RunGround(1, 1), kWinColor);
  EXPECT_EQ(RunGround(1, 2), kSecondColor);
  // The best closing figure is now exactly 500, the edge at which nothing is coloured.
  GosouSueShisu[1] = {0, 500, 500, 480, 500, 500};
  PaintShisuPage();
  EXPECT_EQ(RunGround(1, 2), kCellWhite);
  EXPECT_EQ(RunGround(1, 3), kCellWhite);
  // Rows without past runs get no texts.
  EXPECT_EQ(RunInk(2, 1), 0);
}

TEST_F(ShisuPageTest, MarksAndDisregardedRunsAreDrawnInTheirColumns) {
  ShirushiArr[1] = "◎";
  // Runner 3 has no mark, so the ink found in its mark cell must be 消.
  IjouArr[3] = 1;
  DogaishiFlags[2] = {0, 0, 0, 0, 1, 0};
  PaintShisuPage();
  EXPECT_GT(CellInk(SSNalvePnl, 1), 0);
  EXPECT_EQ(CellInk(SSNalvePnl, 2), 0);
  EXPECT_GT(CellInk(SSNalvePnl, 3), 0) << "消";
  EXPECT_GT(CellInk(SSDogaishiPnl, 2), 0);
  EXPECT_EQ(CellInk(SSDogaishiPnl, 1), 0);
  // Green below the rows and the boxes, to the page's right edge.
  EXPECT_EQ(Pixel(Shisu(), kShisuImgWidth - 1, 300), kGroundGreen);
  // The grade of a run: red for Ａ, brown otherwise.
  ShisuZumi = true;
  GosouRank[1][1] = "Ａ";
  PaintShisuPage();
  const int x = ShisuCellLeft(1) + 42, y = SSSeisekiPnl.RowTop(1) + 1;
  EXPECT_GT(CountColor(Shisu(), ui::Rect(x, y, x + 13, y + 12), ui::RGB(255, 0, 0)), 0);
  // The same strip 93 pixels further right lies beyond this cell, whose last pixel is at 92.
  EXPECT_EQ(CountColor(Shisu(), ui::Rect(x + 93, y, x + 106, y + 12), ui::RGB(255, 0, 0)), 0);
}

TEST_F(ShisuPageTest, NothingIsPaintedWithoutAnOpenCardOrOnAnotherTarget) {
  PaintShisuPage();
  const int x = SSNalvePnl.Left + 5, y = SSNalvePnl.RowTop(2) + 5;
  const ui::TColor gosouBefore = Pixel(Gosou(), x, y);
  // With one runner, row 2 would be painted green as ground below the rows, so a paint that should
  // not happen leaves a trace at the sampled point.
  RunnerCount = 1;
  PaintTargetImg = &Gosou();
  PaintShisuPage();
  PaintTargetImg = &Shisu();
  CardOpen = false;
  PaintShisuPage();
  // Row 2 is not painted over with green, nor the other page with cells.
  EXPECT_EQ(Pixel(Shisu(), x, y), ui::clWhite);
  EXPECT_EQ(Pixel(Gosou(), x, y), gosouBefore);
}

TEST_F(ShisuPageTest, EachColumnGivesItsHoverKindAndRow) {
  struct Case {
    const char* name;
    int x, row;
    int hoverCol;
  };
  const Case cases[] = {
      {"name", kNameX, 2, kHoverHorse},
      {"trainer", kChouX, 3, kHoverHorse},
      {"program mark", SSNalvePnl.Left + 5, 4, kHoverHorse},
      {"overall indices", SSSougouPnl.Right() - 1, 1, kHoverHorse},
      {"disregard column", SSDogaishiPnl.Left + 5, 2, kHoverHorse},
      {"fifth last run, leftmost", ShisuCellLeft(5) + 1, 3, 5},
      {"right edge of the third last run", ShisuCellLeft(3) + 92, 1, 3},
      {"last run, rightmost", ShisuCellLeft(1) + 92, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hover is cleared so that a case cannot pass on what the one before left.
    SelUma = 0;
    HoverCol = kHoverNone;
    ShisuImgMouseMove(c.x, RowY(c.row));
    // HoverCol holds either a kind such as kHoverHorse or, over a past run, the run's number from
    // 1 to 5.
    EXPECT_EQ(HoverCol, c.hoverCol);
    EXPECT_EQ(SelUma, c.row);
    EXPECT_EQ(Shisu().Cursor, ui::crHandPoint);
  }
  // Below the rows the hover ends; while busy nothing changes.
  ShisuImgMouseMove(kNameX, RowY(RunnerCount + 1));
  EXPECT_EQ(SelUma, 0);
  EXPECT_EQ(Shisu().Cursor, ui::crDefault);
  // SelUma is 0 by now, so a move that was wrongly taken while busy would show as 1.
  UIReady = false;
  ShisuImgMouseMove(kNameX, RowY(1));
  EXPECT_EQ(SelUma, 0);
}

TEST_F(ShisuPageTest, HoveredRowLightensItsCellsKeepingTheRunColours) {
  ShisuZumiPart = ShisuZumi = true;
  // Row 2 gets one run of each colour: run 1 pink for its speed, run 2 light blue for its 620, and
  // run 3 white.
  GosouSPShisu[2] = {0, 600, 0, 0, 0, 0};
  GosouSueShisu[2] = {0, 500, 620, 500, 500, 500};
  PaintShisuPage();
  // The mouse is over run 4, yet the whole row must lighten, out to the columns on both sides of
  // the runs.
  ShisuImgMouseMove(ShisuCellLeft(4) + 10, RowY(2));
  EXPECT_EQ(RunGround(2, 1), ui::RGB(255, 224, 224));
  EXPECT_EQ(RunGround(2, 2), ui::RGB(224, 224, 255));
  EXPECT_EQ(RunGround(2, 3), kHoverYellow);
  EXPECT_EQ(Pixel(Shisu(), SSKonkaiPnl.Left + 2, SSKonkaiPnl.RowTop(2) + 24), kHoverYellow);
  EXPECT_EQ(Pixel(Shisu(), SSDogaishiPnl.Left + 2, SSDogaishiPnl.RowTop(2) + 24), kHoverYellow);
  EXPECT_EQ(RunGround(3, 3), kCellWhite);
  // Moving on has to give row 2 its own colours back, not plain white.
  ShisuImgMouseMove(kNameX, RowY(3));
  EXPECT_EQ(RunGround(2, 1), kWinColor);
  EXPECT_EQ(RunGround(2, 2), kSecondColor);
  EXPECT_EQ(RunGround(3, 3), kHoverYellow);
}

TEST_F(ShisuPageTest, GraphBoxJoinsThePointsAcrossARunWithoutAFigure) {
  // An offset of 0 gives runner 1 a horse record; without one no graph box is shown.
  CardUMOffset[1] = 0;
  ShisuZumiPart = true;
  GosouSPShisu[1] = {0, 600, 0, 500, 0, 0};
  ChoukyouHyoukaArr[1] = "Ａ";
  BataijuuArr[1] = "480(+12)";
  PaintShisuPage();
  ShisuImgMouseMove(kNameX, RowY(1));
  ASSERT_EQ(HoverCol, kHoverHorse);
  const int x0 = CardTemplates.MicroGPnl.Left, y0 = BoxTop();
  // Counts red in the 8 by 8 square at a graph position; the positions are those SpeedGraphPoints
  // gives for 600 and 500.
  const auto red = [&](int x, int y) {
    return CountColor(Shisu(), ui::Rect(x0 + x, y0 + y, x0 + x + 8, y0 + y + 8), ui::RGB(255, 0, 0));
  };
  EXPECT_GT(red(219, 4), 0);
  EXPECT_GT(red(121, 14), 0);
  // 170, 72 and 23 are the places of runs 2, 4 and 5, which have no figure.
  EXPECT_EQ(red(170, 4) + red(170, 14) + red(72, 4) + red(23, 4), 0);
  // One blue line from the last run's point to the third last run's.
  const ui::TRect between = ui::Rect(x0 + 135, y0 + 4, x0 + 210, y0 + 23);
  EXPECT_GT(CountColor(Shisu(), between, ui::RGB(0, 0, 255)), 40);
  EXPECT_EQ(CountColor(Shisu(), ui::Rect(x0 + 20, y0, x0 + 115, y0 + 46), ui::RGB(0, 0, 255)), 0);
  EXPECT_GT(HeadingInk(), 0);
  // The page painted again by the main window keeps the box.
  ShowIndexPage();
  RepaintMainWindow();
  EXPECT_GT(red(219, 4), 0);

  // Before the speed figures exist: the captions, no graph.
  ShisuZumiPart = false;
  // Clearing the hover makes the move onto the same name start from no hovered row.
  SelUma = 0;
  HoverCol = kHoverNone;
  ShisuImgMouseMove(kNameX, RowY(1));
  EXPECT_EQ(red(219, 4), 0);
  EXPECT_GT(GraphBoxInk(), 0);
}

TEST_F(ShisuPageTest, RunnerWithoutHorseRecordShowsNoGraphBox) {
  CardUMOffset[1] = 0;
  ShisuZumiPart = true;
  GosouSPShisu[1] = {0, 600, 0, 500, 0, 0};
  // Runner 2 gets the same figures, so the missing horse record is the one reason left for showing
  // no box.
  GosouSPShisu[2] = GosouSPShisu[1];
  PaintShisuPage();
  // The box is brought up for runner 1 first, so the test also shows that it is wiped on the way
  // to runner 2.
  ShisuImgMouseMove(kNameX, RowY(1));
  ASSERT_GT(GraphBoxInk(), 0);
  ShisuImgMouseMove(kNameX, RowY(2));
  EXPECT_EQ(HoverCol, kHoverHorse);
  EXPECT_EQ(GraphBoxInk(), 0);
  EXPECT_EQ(HeadingInk(), 0);
}

TEST_F(ShisuPageTest, HoveringAPastRunShowsItsBoxWithTheGraphBox) {
  CardUMOffset[1] = 0;
  ShisuZumiPart = true;
  GosouSPShisu[1] = {0, 600, 0, 500, 0, 0};
  PaintShisuPage();
  ShisuImgMouseMove(ShisuCellLeft(2) + 10, RowY(1));
  EXPECT_EQ(HoverCol, 2);
  EXPECT_GT(GraphBoxInk(), 0);
  // On this page the past run's box stands kShisuBoxShift pixels left of its template's place.
  const int boxLeft = CardTemplates.MicroSPnl.Left - kShisuBoxShift;
  EXPECT_GT(CountInk(Shisu(), ui::Rect(boxLeft + 2, BoxTop() + 2, boxLeft + 200, BoxTop() + 44)), 0);
}

class ShisuClickTest : public ShisuPageTest {
 protected:
  void SetUp() override {
    ShisuPageTest::SetUp();
    // Saved before it is replaced and put back in TearDown: the new hook captures this fixture and
    // must not be called after it is gone.
    saved_ = ViewsEntry.ShowPastRaceResult;
    ViewsEntry.ShowPastRaceResult = [this](const std::string& key, const std::string&) { shown.push_back(key); };
    PaintShisuPage();
  }
  void TearDown() override {
    ViewsEntry.ShowPastRaceResult = saved_;
    ShisuPageTest::TearDown();
  }
  std::vector<std::string> shown;

 private:
  decltype(ViewsEntry.ShowPastRaceResult) saved_;
};

TEST_F(ShisuClickTest, DisregardColumnOpensTheDialogForTheHoveredRow) {
  ut::ModalScript script;
  int runner = 0;
  // The step must be registered before the click, which returns once the dialog has closed. SelUma
  // is read while the dialog is open.
  script.Then("TDogaishiInForm", [&](ui::TForm& form) {
    runner = SelUma;
    form.Close();
  });
  ShisuImgMouseMove(SSDogaishiPnl.Left + 5, RowY(3));
  ShisuImgClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(runner, 3);
}

TEST_F(ShisuClickTest, ClickWithoutAHoveredRowOrWhileBusyOpensNothing) {
  // The mouse came over the disregard column while busy: no row is hovered.
  UIReady = false;
  ShisuImgMouseMove(SSDogaishiPnl.Left + 5, RowY(3));
  UIReady = true;
  // The position is set by hand, as the busy move left no hovered row: the click finds the
  // disregard column under the mouse but no runner for it.
  MouseX = SSDogaishiPnl.Left + 5;
  MouseY = RowY(3);
  EXPECT_NO_THROW(ShisuImgClick());
  // A hovered past run clicked while busy.
  ShisuImgMouseMove(ShisuCellLeft(2) + 10, RowY(1));
  UIReady = false;
  ShisuImgClick();
  EXPECT_TRUE(shown.empty());
  UIReady = true;
  ShisuImgMouseMove(SSDogaishiPnl.Left + 5, RowY(3));
  UIReady = false;
  EXPECT_NO_THROW(ShisuImgClick());
}

TEST_F(ShisuClickTest, PastRunOpensItsRaceResult) {
  ShisuImgMouseMove(ShisuCellLeft(2) + 10, RowY(1));
  ShisuImgClick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], GosouRaceKey[1][2]);
  // A row without that run opens nothing.
  ShisuImgMouseMove(ShisuCellLeft(2) + 10, RowY(2));
  ShisuImgClick();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(ShisuClickTest, NameJockeyAndTrainerOpenTheirWindowsForTheClickedRow) {
  // The hooks are global and the ones set below refer to locals of this test, so the old ones are
  // kept and put back at the end.
  const auto savedKishu = ExplorersEntry.ShowKishuForRace;
  const auto savedChou = ExplorersEntry.ShowChouForRace;
  const auto savedUma = ViewsEntry.ShowRunnerUmaForm;
  std::vector<std::string> opened;
  ExplorersEntry.ShowKishuForRace = [&](const std::string& code, const std::string&, const std::string&) {
    opened.push_back("jockey " + code);
  };
  ExplorersEntry.ShowChouForRace = [&](const std::string& code, const std::string&, const std::string&) {
    opened.push_back("trainer " + code);
  };
  ViewsEntry.ShowRunnerUmaForm = [&](const UmaPaneData& runner, std::int32_t, const std::string&,
                                     const std::string&, const std::string&) {
    opened.push_back("horse " + runner.Kettou);
  };
  // Each code ends in its row number, so "jockey 01003" proves the window opened for row 3.
  for (int r = 1; r <= RunnerCount; ++r) {
    KishuCodeArr[r] = "0100" + std::to_string(r);
    ChouCodeArr[r] = "0120" + std::to_string(r);
    KettouNumArr[r] = "201910001" + std::to_string(r);
  }
  struct Case {
    const char* name;
    int x, row;
    std::string opened;
  } cases[] = {
      {"name", kNameX, 2, "horse 2019100012"},
      {"jockey", kKishuX, 3, "jockey 01003"},
      {"trainer", kChouX, 4, "trainer 01204"},
      {"program mark: nothing", SSNalvePnl.Left + 5, 1, ""},
      {"below the rows: nothing", kNameX, RunnerCount + 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    ShisuImgMouseMove(c.x, RowY(c.row));
    ShisuImgClick();
    // An empty text stands for no window at all; otherwise exactly one may have opened.
    EXPECT_EQ(opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
  }
  ExplorersEntry.ShowKishuForRace = savedKishu;
  ExplorersEntry.ShowChouForRace = savedChou;
  ViewsEntry.ShowRunnerUmaForm = savedUma;
}

}  // namespace
}  // namespace tavrin
