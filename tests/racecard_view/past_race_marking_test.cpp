// Clicking a past race of the past-five-runs page marks the past races run
// on the same course under the same conditions within two months.
#include "racecard_view/past_race_marking.h"

#include <gtest/gtest.h>

#include <string>

#include "racecard_view/card_hover_state.h"
#include "racecard_view/card_mouse.h"
#include "tests/racecard_view/card_page_fixture.h"
#include "views/windows/seiseki_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Marks past races by clicking a cell and reads the result from GosouCellColor. The mouse move
// stores which cell is under the pointer and the click acts on that cell, so the move has to come
// first. A click on an unmarked race replaces the marking, a click on a marked one opens its
// result window, and a click away from the races gives the cells back their colours. SetRace
// builds races that agree in everything but date and finish, so that a test changes only the
// condition it is about.
class PastRaceMarkingTest : public CardPageTest {
 protected:
  // Past race `race` of `row`: a race at Tokyo, turf 1600 m, good going.
  static void SetRace(int row, int race, const std::string& date, const std::string& ijou = "05") {
    GosouKeibajou[row][race] = "東京";
    GosouShibaDa[row][race] = "芝";
    GosouKyori[row][race] = 1600;
    GosouBaba[row][race] = "良";
    GosouHiduke[row][race] = date;
    GosouIjou[row][race] = ijou;
    GosouRaceKey[row][race] = date + "05050811";
    // The colour has to fit the finish: 01 and 02 get their own colours and others are white,
    // which the tests expect back when a marking ends.
    GosouCellColor[row][race] = ijou == "01" ? kWinColor : ijou == "02" ? kSecondColor : kCellWhite;
  }
  static void Click(int row, int race) {
    GosouImgMouseMove(PastRaceX(race), RowY(row));
    GosouImgClick();
  }
};

TEST_F(PastRaceMarkingTest, RacesWithinTwoMonthsAreMarkedAlsoAcrossAYearEnd) {
  struct Case {
    const char* name;
    std::string clicked, other;
    bool marked;
  };
  // Calendar months are compared, not days: 15 December to 28 February is 75 days but two months
  // and is marked, while 30 November to 10 February is 72 days but three months and is not. The
  // year counts too, so the same month a year apart stays unmarked.
  const Case cases[] = {
      {"same month", "20241215", "20241201", true},
      {"two months before", "20241215", "20241001", true},
      {"three months before", "20241215", "20240915", false},
      {"January after December", "20241215", "20250105", true},
      {"February after December", "20241215", "20250228", true},
      {"March after December", "20241215", "20250301", false},
      {"December before January", "20250110", "20241220", true},
      {"November before January", "20250110", "20241101", true},
      {"October before January", "20250110", "20241031", false},
      {"December before February", "20250210", "20241201", true},
      {"November before February", "20250210", "20241130", false},
      {"January after November", "20241110", "20250110", true},
      {"same month a year before", "20241215", "20231215", false},
      {"December 1999 before January 2000", "20000110", "19991225", true},
      {"January 2000 after December 1999", "19991225", "20000110", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetRaceCardState();
    CardOpen = true;
    RunnerCount = 4;
    GosouMarked = false;
    SetRace(1, 2, c.clicked);
    // The other race is a win, so an unmarked cell must show the winning colour and not just the
    // default white.
    SetRace(3, 4, c.other, "01");
    Click(1, 2);
    EXPECT_TRUE(GosouMarked);
    EXPECT_EQ(GosouCellColor[1][2], kMarkedColor);
    EXPECT_EQ(GosouCellColor[3][4], c.marked ? kMarkedColor : kWinColor);
  }
}

TEST_F(PastRaceMarkingTest, OnlyTheSameCourseSurfaceDistanceAndGoingAreMarked) {
  SetRace(1, 1, "20241201");
  // This race matches the clicked one in everything but the month; races 2 to 5 below each differ
  // in one more condition.
  SetRace(2, 1, "20241110");
  SetRace(2, 2, "20241110");
  GosouKeibajou[2][2] = "中山";
  SetRace(2, 3, "20241110");
  GosouShibaDa[2][3] = "ダ";
  SetRace(2, 4, "20241110");
  GosouKyori[2][4] = 1800;
  SetRace(2, 5, "20241110");
  GosouBaba[2][5] = "稍";
  Click(1, 1);
  EXPECT_EQ(GosouCellColor[2][1], kMarkedColor);
  for (int race = 2; race <= 5; ++race) {
    SCOPED_TRACE(race);
    EXPECT_EQ(GosouCellColor[2][race], kCellWhite);
  }
}

TEST_F(PastRaceMarkingTest, ANewClickReplacesTheMarkingAndAClickElsewhereEndsIt) {
  SetRace(1, 1, "20241201", "01");
  SetRace(2, 1, "20241110", "02");
  SetRace(3, 1, "20240601");
  SetRace(4, 1, "20240620", "01");
  Click(1, 1);
  ASSERT_EQ(GosouCellColor[2][1], kMarkedColor);
  // This race is in June, so the December and November races lose the marking and the two June
  // races gain it.
  Click(3, 1);
  EXPECT_EQ(GosouCellColor[1][1], kWinColor);
  EXPECT_EQ(GosouCellColor[2][1], kSecondColor);
  EXPECT_EQ(GosouCellColor[3][1], kMarkedColor);
  EXPECT_EQ(GosouCellColor[4][1], kMarkedColor);

  // A click below the rows.
  GosouImgMouseMove(kNameX, RowY(RunnerCount + 1));
  GosouImgClick();
  EXPECT_FALSE(GosouMarked);
  EXPECT_EQ(GosouCellColor[3][1], kCellWhite);
  EXPECT_EQ(GosouCellColor[4][1], kWinColor);

  // A click on the main window outside the controls.
  Click(1, 1);
  FormClick();
  EXPECT_FALSE(GosouMarked);
  EXPECT_EQ(GosouCellColor[1][1], kWinColor);
}

TEST_F(PastRaceMarkingTest, ClickingAMarkedCellOpensItsResultAndKeepsTheMarking) {
  SetRace(1, 1, "20241201");
  SetRace(2, 3, "20241110");
  UmaNameArr[2] = "イクスプレスト";
  Click(1, 1);
  ASSERT_EQ(SeisekiHistPos, 0);
  // The first click only marked the races. This cell is marked by now, so the click opens its
  // result, with row 2's runner as the first name.
  Click(2, 3);
  ASSERT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2024111005050811");
  EXPECT_EQ(SeisekiHistory[1].Name1, "イクスプレスト");
  EXPECT_EQ(SeisekiHistory[1].Name2, "");
  EXPECT_TRUE(SeisekiForm->Visible);
  EXPECT_TRUE(GosouMarked);
  EXPECT_EQ(GosouCellColor[1][1], kMarkedColor);
  EXPECT_EQ(GosouCellColor[2][3], kMarkedColor);
}

TEST_F(PastRaceMarkingTest, AnEmptyCellDoesNothingAndADoubleClickOpensTheResult) {
  SetRace(1, 1, "20241201");
  Click(1, 2);
  EXPECT_FALSE(GosouMarked);
  EXPECT_EQ(GosouCellColor[1][1], kCellWhite);
  // The pointer is still over the empty cell, so the double click has nothing to open.
  GosouImgDblClick();
  EXPECT_EQ(SeisekiHistPos, 0);

  GosouImgMouseMove(PastRaceX(1), RowY(1));
  GosouImgDblClick();
  ASSERT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2024120105050811");
}

}  // namespace
}  // namespace tavrin
