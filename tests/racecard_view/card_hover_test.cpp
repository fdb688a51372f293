// Hovering the rows of the past-five-runs page: which row and column kind
// become hovered, and when a move changes nothing.
#include "racecard_view/card_hover.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_form.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/card_mouse.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/yosou_page.h"
#include "tests/racecard_view/card_page_fixture.h"

namespace tavrin {
namespace {

class CardHoverTest : public CardPageTest {};

TEST_F(CardHoverTest, EachColumnGivesItsColumnKindAndRow) {
  struct Case {
    const char* name;
    int x, row;
    int hoverCol;
  };
  const Case cases[] = {
      {"name", kNameX, 2, kHoverHorse},
      {"jockey", kKishuX, 3, kHoverHorse},
      {"trainer", kChouX, 4, kHoverHorse},
      {"marks and odds", kYosouX, 1, kHoverRecord},
      {"rotation", kRotationX, 2, kHoverRecord},
      {"fifth last race, leftmost", PastRaceX(5), 3, 5},
      {"last race, rightmost", PastRaceX(1), 4, 1},
      {"left edge of the third last race", SeisekiCellLeft(3), 1, 3},
      {"right edge of the third last race", SeisekiCellLeft(3) + 108, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelUma = 0;
    HoverCol = kHoverNone;
    GosouImgMouseMove(c.x, RowY(c.row));
    EXPECT_EQ(HoverCol, c.hoverCol);
    EXPECT_EQ(SelUma, c.row);
    EXPECT_EQ(Gosou().Cursor, ui::crHandPoint);
  }
}

// Each move changes nothing when the row and the column kind stay: the
// cursor, set back by the test, is not touched again.
TEST_F(CardHoverTest, SameRowAndColumnKindDoesNothing) {
  struct Case {
    const char* name;
    int fromX, toX;
  };
  const Case cases[] = {
      {"name to jockey", kNameX, kKishuX},
      {"jockey to trainer", kKishuX, kChouX},
      {"marks and odds to rotation", kYosouX, kRotationX},
      {"within one past race", PastRaceX(2), PastRaceX(2) + 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GosouImgMouseMove(c.fromX, RowY(2));
    const int hoverCol = HoverCol;
    Gosou().Cursor = ui::crDefault;
    MicroUmaRedraw = true;
    GosouImgMouseMove(c.toX, RowY(2) + 5);
    EXPECT_EQ(Gosou().Cursor, ui::crDefault);
    EXPECT_EQ(HoverCol, hoverCol);
    EXPECT_EQ(SelUma, 2);
    EXPECT_TRUE(MicroUmaRedraw);
  }
}

// The runner part of the detail box is drawn again with a past race unless
// the row stays and the mouse comes from another past race or the name block:
// a mark left in the runner box stays only then.
TEST_F(CardHoverTest, PastRaceRedrawsTheRunnerPartOnlyForANewRowOrAfterTheRecordColumn) {
  struct Case {
    const char* name;
    int fromX, fromRow, toRow;
    bool redraw;
  };
  const Case cases[] = {
      {"past race to past race of the same row", PastRaceX(3), 2, 2, false},
      {"name to past race of the same row", kNameX, 2, 2, false},
      {"record column to past race of the same row", kYosouX, 2, 2, true},
      {"past race to past race of another row", PastRaceX(3), 2, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GosouImgMouseMove(c.fromX, RowY(c.fromRow));
    const int markY = MicroBoxTop(Gosou().Height) + 20;
    Gosou().Canvas().SetPixel(300, markY, ui::clRed);
    GosouImgMouseMove(PastRaceX(1), RowY(c.toRow));
    EXPECT_EQ(Pixel(Gosou(), 300, markY) != ui::clRed, c.redraw);
    EXPECT_EQ(HoverCol, 1);
    EXPECT_EQ(SelUma, c.toRow);
  }
}

TEST_F(CardHoverTest, OutsideTheRowsOrBeforeTheProgramIsReadyTheCursorIsTheDefault) {
  GosouImgMouseMove(kNameX, RowY(1));
  ASSERT_EQ(Gosou().Cursor, ui::crHandPoint);
  // Below the last runner row.
  GosouImgMouseMove(kNameX, RowY(RunnerCount + 1));
  EXPECT_EQ(Gosou().Cursor, ui::crDefault);
  // The bracket column.
  GosouImgMouseMove(kNameX, RowY(1));
  GosouImgMouseMove(10, RowY(1));
  EXPECT_EQ(Gosou().Cursor, ui::crDefault);

  GosouImgMouseMove(kYosouX, RowY(3));
  UIReady = false;
  GosouImgMouseMove(PastRaceX(1), RowY(1));
  EXPECT_EQ(Gosou().Cursor, ui::crDefault);
  EXPECT_EQ(HoverCol, kHoverRecord);
  EXPECT_EQ(SelUma, 3);
  EXPECT_EQ(MouseX, kYosouX);
}

TEST_F(CardHoverTest, TheHandCursorGoesOnThePageImageInUse) {
  ui::TImage& yosou = MainForm->YosouPage->YosouImg;
  PaintTargetImg = &yosou;
  MouseY = RowY(2);
  HoverHorseName();
  EXPECT_EQ(yosou.Cursor, ui::crHandPoint);
  EXPECT_EQ(Gosou().Cursor, ui::crDefault);
  EXPECT_TRUE(PredictionPageIsTarget());
}

}  // namespace
}  // namespace tavrin
