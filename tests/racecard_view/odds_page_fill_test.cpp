// What the odds page shows for a card whose odds model a test sets.
#include "racecard_view/odds_page_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/windows/odds_grid_cells.h"
#include "racecard_view/odds_page.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// A card of `runners` runners, two to a bracket, with the odds model's
// figures of each runner set.
class OddsPageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardOpen = true;
    // The day words in the odds captions, such as 前日 and 当日, are worked out against this date, so
    // the times used in the tests are chosen around December 13.
    RaceHiduke = "20261213";
    SetRunners(18);
  }

  void SetRunners(int runners) {
    RunnerCount = runners;
    for (int n = 1; n <= runners; ++n) {
      // Runners 1 and 2 get bracket 1, and 15 and 16 get bracket 8. For 17 and 18 the sum gives 9,
      // so the cap puts them in bracket 8 too.
      WakubanArr[n] = static_cast<std::uint8_t>(std::min(8, (n + 1) / 2));
      UmaNameArr[n] = "ウマ";
      CardOrder[n] = n;
      TanOddsDispArr[n] = "12.3";
      FukuDispArr[n] = "1.5～2.3";
      GouseiUmatanArr[n] = " 4.5";
      GouseiUmarenArr[n] = " 3.0";
      GouseiWideArr[n] = "1.0～2.0";
    }
  }

  TOddsPage& Page() { return *MainForm->OddsPage; }
};

TEST_F(OddsPageTest, EachBracketShowsItsNumberOnce) {
  // Index 0 is unused. Bracket 6 is given five runners, 10 to 14, to cover a long bracket: its
  // number appears on row 10 and again on row 13, its fourth runner, with full-width blanks
  // between.
  const std::uint8_t brackets[19] = {0, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 8, 8};
  for (int n = 1; n <= 18; ++n) WakubanArr[n] = brackets[n];
  OddsKakutei = true;
  ShowOddsGrids();
  const char* shown[19] = {"", "１", "２", "３", "　", "４", "　", "５", "　", "　",
                           "６", "　", "　", "６", "　", "７", "　", "８", "　"};
  for (int n = 1; n <= 18; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Page().OddsGrid.Cells(0, n), shown[n]);
  }
  // Runner numbers take two columns either way: one full-width digit below ten, two half-width
  // digits from ten.
  EXPECT_EQ(Page().OddsGrid.Cells(1, 9), "９");
  EXPECT_EQ(Page().OddsGrid.Cells(1, 10), "10");
  // The cell puts one space before the stored text, so "12.3" becomes " 12.3".
  EXPECT_EQ(Page().OddsGrid.Cells(3, 1), " 12.3");
}

TEST_F(OddsPageTest, AScratchedRunnerShowsItsNameInParenthesesAndNoMarks) {
  IjouArr[2] = 1;
  ShirushiArr[1] = "◎";
  UserShirushiArr[1] = "○";
  ShowOddsGrids();
  // The parentheses take the place of the leading space that a starter's name has, as on row 1.
  // Both mark columns then show 消 for this runner.
  EXPECT_EQ(Page().OddsGrid.Cells(2, 2), "(ウマ)");
  EXPECT_EQ(Page().OddsGrid.Cells(10, 2), " 消");
  EXPECT_EQ(Page().OddsGrid.Cells(11, 2), " 消");
  EXPECT_EQ(Page().OddsGrid.Cells(2, 1), " ウマ");
  EXPECT_EQ(Page().OddsGrid.Cells(10, 1), " ◎ ");
  EXPECT_EQ(Page().OddsGrid.Cells(11, 1), " ○ ");
}

TEST_F(OddsPageTest, WithoutOddsOnlyTheSelectedPairRowShowsDashes) {
  OddsKakutei = false;
  OddsSelUma = 3;
  ShowOddsGrids();
  EXPECT_EQ(Page().RenGrid.Cells(0, 1), "　　　");
  EXPECT_EQ(Page().RenGrid.Cells(1, 2), "　　　");
  // Row 3 would pair runner 3 with itself, so it gets dashes whether or not odds are loaded; the
  // other rows stay blank until there are odds.
  EXPECT_EQ(Page().RenGrid.Cells(0, 3), " ---- ");
  EXPECT_EQ(Page().RenGrid.Cells(3, 3), " -------- ");
  EXPECT_EQ(Page().OOddsLbl.Caption, "");
  EXPECT_EQ(Page().GouseiOddsMemo.Lines.Count(), 0);
}

// Expected cells come from the same index functions as the page, so this
// holds for any index that the odds model defines.
TEST_F(OddsPageTest, PairRowsShowTheFiguresOfTheSelectedRunnersPairs) {
  OddsKakutei = true;
  OddsSource = 1;
  OddsTimeCode = "016305";
  OddsSelUma = 2;
  // Quinella and wide pairs have no order and share UmarenIndex, here called with the smaller
  // number first. The exacta index is ordered, the selected runner first, so 2 to 1 has its own
  // entry.
  UmarenArr[UmarenIndex(1, 2)] = "000123";
  UmatanArr[UmatanIndex(2, 1)] = "000250";
  WideLowArr[UmarenIndex(1, 2)] = "00015";
  WideHighArr[UmarenIndex(1, 2)] = "00023";
  ShowOddsGrids();
  EXPECT_EQ(Page().OOddsLbl.Caption, "オッズ…締切最終");
  EXPECT_EQ(Page().RenGrid.Cells(0, 1), "２－１");
  EXPECT_EQ(Page().RenGrid.Cells(1, 1), " " + RenFigure(UmarenArr[UmarenIndex(1, 2)]) + " ");
  EXPECT_EQ(Page().RenGrid.Cells(2, 1), " " + RenFigure(UmatanArr[UmatanIndex(2, 1)]) + " ");
  EXPECT_EQ(Page().RenGrid.Cells(0, 2), " ---- ");
  EXPECT_EQ(Page().RenGrid.Cells(0, 12), "２－12");
  // Rows past the last runner must be overwritten with a single space, or they would keep the
  // pairs of a larger card shown earlier. With 18 runners that is row 19.
  for (int r = RunnerCount + 1; r <= 19; ++r) EXPECT_EQ(Page().RenGrid.Cells(0, r), " ");
}

// The bracket pair of the selected runner's own bracket is shown only when
// that bracket holds two runners: a bracket of one runner has no such pair
// on sale, whatever figure the odds record holds for it.
TEST_F(OddsPageTest, ABracketOfOneRunnerShowsNoPairOfItself) {
  SetRunners(10);
  // Brackets 1 to 6 hold one runner each, while 7 and 8 hold two. Setting them after SetRunners
  // matters, since that call fills in its own brackets.
  const std::uint8_t brackets[11] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8};
  for (int n = 1; n <= 10; ++n) WakubanArr[n] = brackets[n];
  OddsKakutei = true;
  OddsSource = 1;
  OddsTimeCode = "016305";
  WakurenArr[WakurenIndex(1, 1)] = "00000";
  WakurenArr[WakurenIndex(7, 7)] = "00123";
  WakurenArr[WakurenIndex(1, 2)] = "00456";
  OddsSelUma = 1;
  ShowOddsGrids();
  EXPECT_EQ(Page().RenGrid.Cells(4, 1), " 　　　      ");
  // The last digit of the stored figure is the decimal, so 00456 reads 45.6.
  EXPECT_EQ(Page().RenGrid.Cells(4, 2), "１-２(45.6)");
  OddsSelUma = 7;
  ShowOddsGrids();
  EXPECT_EQ(Page().RenGrid.Cells(4, 7), "７-７(12.3)");
}

TEST_F(OddsPageTest, TriplesNeedTwoDifferentRunners) {
  OddsKakutei = true;
  // Both selections on the same runner leave no pair to extend, so the whole row is blank.
  OddsSelUma = 4;
  RenSelUma = 4;
  ShowOddsGrids();
  EXPECT_EQ(Page().Ren3Grid.Cells(0, 1), std::string(15, ' '));
  RenSelUma = 1;
  ShowOddsGrids();
  EXPECT_EQ(Page().Ren3Grid.Cells(0, 4), " ------------- ");
  // The trio in column 0 is sorted by number, while the trifecta in column 1 keeps the order of
  // selection: OddsSelUma, RenSelUma, then the row's runner. Eight bytes cover the three
  // full-width digits and two hyphens; no figures are set for these triples, so the rest is left
  // out of the check.
  EXPECT_EQ(Page().Ren3Grid.Cells(0, 2).substr(0, 8), "１-２-４");
  EXPECT_EQ(Page().Ren3Grid.Cells(1, 2).substr(0, 8), "４-１-２");
}

TEST_F(OddsPageTest, SyntheticMemoSaysWhatIsNotSoldWithFewRunners) {
  // The cases step across both limits: place betting ends below five runners and wide betting
  // below four, so a card of four loses the first and a card of three loses both.
  const struct {
    const char* name;
    int runners;
    std::string line1, line2;
  } cases[] = {
      {"Five", 5, "　 単勝…12.3　複勝…1.5～2.3", "　 馬単… 4.5　ﾜｲﾄﾞ…1.0～2.0"},
      {"Four", 4, "　 単勝…12.3　複勝…発売なし", "　 馬単… 4.5　ﾜｲﾄﾞ…1.0～2.0"},
      {"Three", 3, "　 単勝…12.3　複勝…発売なし", "　 馬単… 4.5　ﾜｲﾄﾞ…発売なし"},
  };
  OddsKakutei = true;
  OddsSelUma = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetRunners(c.runners);
    ShowOddsGrids();
    const ui::TStrings& lines = Page().GouseiOddsMemo.Lines;
    // Stops the test before the indexed reads below if the memo came out shorter.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines[1], c.line1);
    EXPECT_EQ(lines[2], c.line2);
    EXPECT_EQ(lines[3], "　 馬連… 3.0");
    // Win odds 12.3 above the exacta wheel's 4.5.
    EXPECT_EQ(lines[5], "　 相手が人気なら馬単より単勝");
  }
  // Set after the loop because SetRunners would write 4.5 back. An exacta figure of zero means
  // undecided odds, so the memo must say so and not compare it with the win odds.
  GouseiUmatanArr[1] = " 0.0";
  ShowOddsGrids();
  EXPECT_EQ(Page().GouseiOddsMemo.Lines[5], "　 馬単オッズがまだ未定です。");
  EXPECT_EQ(Page().GouseiBameiLbl.Caption, "１ウマ");
}

TEST_F(OddsPageTest, PastTimeOddsShowTheTimeSeriesSetAndLeaveTheRestEmpty) {
  OddsKakutei = true;
  KakoOddsMode = true;
  // Month, day, hour and minute, without a year: December 12 at 16:30, the day before the race.
  KakoOddsTime = "12121630";
  // The current counts are set to differ from the time-series one, so a mix-up shows. The win
  // label must use JkHyouTan, 3 tickets at 100 yen each, and the exacta label must stay empty
  // although HyouUmatan is 7.
  HyouTan = 5;
  HyouUmatan = 7;
  JkHyouTan = 3;
  for (int n = 1; n <= RunnerCount; ++n) JkTanOddsDispArr[n] = " 8.8";
  OddsSelUma = 1;
  RenSelUma = 2;
  ShowOddsGrids();
  EXPECT_EQ(Page().OOddsLbl.Caption, "オッズ…前日16:30時点");
  EXPECT_EQ(Page().OddsGrid.Cells(3, 1), "  8.8");
  EXPECT_EQ(Page().HyouTanLbl.Caption, "単勝…300円");
  EXPECT_EQ(Page().HyouUmaTanLbl.Caption, "馬単…");
  // The pair and triple figures, and the exacta and wide figures of the memo, have no value for a
  // past time, so their cells keep their width but show blanks.
  EXPECT_EQ(Page().RenGrid.Cells(2, 3), "      ");
  EXPECT_EQ(Page().Ren3Grid.Cells(1, 3), "１-２-３       ");
  EXPECT_EQ(Page().GouseiOddsMemo.Lines[2], "　 馬単…    　ﾜｲﾄﾞ…");
  const struct {
    const char* time;
    const char* caption;
  } days[] = {{"12131005", "オッズ…当日10:05時点"},
              {"12110900", "オッズ…前々日09:00時点"},
              {"12011200", "オッズ…過去12:00時点"}};
  for (const auto& d : days) {
    KakoOddsTime = d.time;
    ShowOddsGrids();
    EXPECT_EQ(Page().OOddsLbl.Caption, d.caption);
  }
}

TEST_F(OddsPageTest, CaptionFollowsTheTimeOfTheLoadedOdds) {
  // A code is one digit for the days before the race, four for the time and one for the kind:
  // 117001 is the day before at 17:00. Kinds 4 and 5 on race day read as closed, the latter in the
  // pair test above. 118002 differs from 117001 in both time and kind, so these cases do not
  // separate what makes it the final odds of its day.
  const struct {
    const char* name;
    std::uint8_t source;
    const char* code;
    const char* caption;
  } cases[] = {
      {"RaceDayMorning", 1, "010302", "オッズ…当日10:30現在"},
      {"RaceDayClosed", 1, "015104", "オッズ…締切最終"},
      {"DayBeforeFinal", 1, "118002", "オッズ…前日最終"},
      {"DayBeforeRunning", 1, "117001", "オッズ…前日17:00現在"},
      {"TwoDaysBefore", 1, "212001", "オッズ…前々日12:00現在"},
      {"KolDayBefore", 2, "117001", "オッズ…前日17:00現在"},
      {"KolPredicted", 2, "", "オッズ…予想オッズ"},
  };
  OddsKakutei = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OddsSource = c.source;
    OddsTimeCode = c.code;
    ShowOddsGrids();
    EXPECT_EQ(Page().OOddsLbl.Caption, c.caption);
  }
}

}  // namespace
}  // namespace tavrin
