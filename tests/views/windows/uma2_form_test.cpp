// The horse explorer window: opened from the horse window's ★ button in its
// place, its header and panels, the breakdown toggles, the paging of its
// list, a race opened from a row and the horse window brought back.
#include "views/windows/uma2_form.h"

#include <gtest/gtest.h>

#include "core/career_row_painter.h"
#include "core/dates.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "racecard/day_file_cache.h"
#include "tests/app/program_fixture.h"
#include "tests/views/windows/uma_horses.h"
#include "views/windows/seiseki_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pages.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

using test::Horse;

// Checks the horse explorer first as plain paging arithmetic, then as a window driven by simulated
// mouse input inside the started program. The window tests share one path: a horse is given a
// career, ShowUmaForm fills the horse window, and a pane's TansakuBtn swaps that window for the
// explorer, so ShowUmaForm has to come first. Results are read from captions and from globals such
// as Uma2Top, Uma2Hover and UmaMode. Globals outlive a single test, so the fixture sets the date
// and both history positions before each one.
TEST(Uma2Paging, ElevenRowPagesKeepTheTopWithinTheCareer) {
  using B = PageButton;
  struct Case {
    const char* name;
    B button;
    // top is the 1-based number of the race in the bottom row, newest first. A fusoku above 0 adds
    // one row for the note, not fusoku rows: 11 races with fusoku 2 fill 12 rows, so the highest
    // top is 12 - 11 + 1 = 2.
    std::int32_t count, top, fusoku, after;
  };
  // With 25 races the highest top is 25 - 11 + 1 = 15. A page step is 10, one less than the page,
  // so one race stays in view: 1 goes to 11, then 21 is held at 15; downwards 15 goes to 5, then
  // -5 is held at 1.
  const Case cases[] = {
      {"25 races: TP", B::kTop, 25, 1, 0, 15},
      {"25 races: PU from 1", B::kPageUp, 25, 1, 0, 11},
      {"25 races: PU from 11", B::kPageUp, 25, 11, 0, 15},
      {"25 races: PU at the top", B::kPageUp, 25, 15, 0, 15},
      {"25 races: PD from 15", B::kPageDown, 25, 15, 0, 5},
      {"25 races: PD from 5", B::kPageDown, 25, 5, 0, 1},
      {"25 races: ED", B::kEnd, 25, 15, 0, 1},
      {"11 races: PU", B::kPageUp, 11, 1, 0, 1},
      {"11 races: up", B::kUp, 11, 1, 0, 1},
      {"11 races and a note: TP", B::kTop, 11, 1, 2, 2},
      {"11 races and a note: up", B::kUp, 11, 1, 2, 2},
      {"11 races and a note: up again", B::kUp, 11, 2, 2, 2},
      {"3 races: TP", B::kTop, 3, 1, 0, 1},
      {"3 races: down", B::kDown, 3, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PageTopAfter(c.button, c.count, c.top, c.fusoku, 11), c.after);
  }
}

class Uma2FormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // Day files cached by an earlier test must not answer for the ones this test works with.
    ClearDayFileCache();
    TodayStr = "20241231";
    UIReady = true;
    UmaHistPos = 0;
    SeisekiHistPos = 0;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }
};

TEST_F(Uma2FormTest, TheStarButtonShowsThePaneInTheHorseWindowsPlace) {
  const UmaPaneData a = Horse(1, 25), b = Horse(2, 3);
  ShowUmaForm(a, b, 1600, "芝", "00000000", "", 1);
  UmaForm->Left = 120;
  UmaForm->Top = 40;
  // Pane 2 holds the second horse, b, so the captions below must show its 3 races and not the 25
  // of a.
  ut::Click(UmaForm->Pane2.TansakuBtn);
  ASSERT_EQ(Uma2Open, 1);
  EXPECT_TRUE(Uma2Form->Visible);
  EXPECT_FALSE(UmaForm->Visible);
  EXPECT_EQ(Uma2Form->Left, 120);
  EXPECT_EQ(Uma2Form->UBameiLbl.Caption, UmaForm->Pane2.UBameiLbl.Caption);
  EXPECT_EQ(Uma2Form->TanjoubiLbl.Caption, UmaPanes[2].UmaPaneBirthDate + "生まれ");
  EXPECT_EQ(Uma2Form->MZenLbl.Caption, "全 1. 1. 1. 0");
  EXPECT_EQ(Uma2Form->MSensekiLbl.Caption, "３戦１勝");
  // Opened without a race date: as of the latest data only.
  EXPECT_TRUE(Uma2Form->SaishinBtn.Checked());
  EXPECT_FALSE(Uma2Form->ToujitsuBtn.Enabled);
  EXPECT_EQ(Uma2Form->GMidashiLbl.Caption, "スピード指数");
  EXPECT_EQ(Uma2Form->KikanLbl2.Caption, "上記条件");
  // Closing brings the horse window back where the explorer was.
  Uma2Form->Left = 200;
  ut::Click(Uma2Form->TojiruBtn);
  EXPECT_EQ(Uma2Open, 0);
  EXPECT_FALSE(Uma2Form->Visible);
  EXPECT_TRUE(UmaForm->Visible);
  // The position travels both ways: 120 went to the explorer on opening, and the explorer's new
  // 200 comes back on closing.
  EXPECT_EQ(UmaForm->Left, 200);
  // The right pane's horse, with its 25 races, paged to the oldest.
  ut::Click(UmaForm->Pane1.TansakuBtn);
  EXPECT_EQ(Uma2Form->MSensekiLbl.Caption, "25戦５勝");
  ut::Click(Uma2Form->TopBtn);
  EXPECT_EQ(Uma2Top, 15);
  ut::Click(Uma2Form->EndBtn);
  EXPECT_EQ(Uma2Top, 1);
}

TEST_F(Uma2FormTest, BreakdownTogglesResetAndLockTheirBoxes) {
  const UmaPaneData a = Horse(1, 5);
  ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
  ut::Click(UmaForm->Pane1.TansakuBtn);
  TUma2Form& f = *Uma2Form;
  // Nonzero choices first, so that the reset to 0 by the first toggle below can be seen.
  ut::Select(f.KeibajouBox, 3);
  ut::Select(f.CourseBox, 2);
  ut::Select(f.KyoriBox, 8);
  EXPECT_EQ(Uma2Jyo, 3);
  EXPECT_EQ(Uma2CourseIndex, 2);
  EXPECT_EQ(Uma2Kyori, 8);
  // No dirt runs: the filtered line is empty.
  EXPECT_EQ(f.ChakudoLblZ.Caption.substr(0, 16), "全　  0. 0. 0. 0");
  struct Step {
    ui::TRadioButton* button;
    std::uint8_t chakudo;
    bool jyoEnabled, kyoriEnabled;
    const char* firstHead;
  };
  // Only the box that the breakdown itself covers is locked: the racecourse box for KeibajouBtn,
  // the distance box for KyoriBtn. The next step also proves that the lock is lifted again.
  const Step steps[] = {{&f.KeibajouBtn, 2, false, true, "東京"},
                        {&f.NormalBtn, 1, true, true, "Ｓペ"},
                        {&f.KyoriBtn, 3, true, false, "10m-"},
                        {&f.RotationBtn, 4, true, true, "連闘"},
                        {&f.WakujunBtn, 5, true, true, "１～"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.firstHead);
    ut::MouseDown(*s.button, 3, 3);
    EXPECT_TRUE(s.button->Checked());
    EXPECT_EQ(Uma2Chakudo, s.chakudo);
    EXPECT_EQ(f.KeibajouBox.ItemIndex(), 0);
    EXPECT_EQ(f.KyoriBox.ItemIndex(), 0);
    EXPECT_EQ(f.KeibajouBox.Enabled, s.jyoEnabled);
    EXPECT_EQ(f.KyoriBox.Enabled, s.kyoriEnabled);
    // The course choice is the one filter that a toggle leaves alone.
    EXPECT_EQ(f.CourseBox.ItemIndex(), 2);
    // substr counts bytes. Four bytes are two full-width characters or the four ASCII ones of
    // "10m-", which holds only while captions use a two-byte encoding.
    EXPECT_EQ(f.ChakudoLbl[0]->Caption.substr(0, 4), s.firstHead);
  }
  // The selection survives closing and reopening; the list starts anew.
  ut::MouseDown(f.UpBtn, 3, 3);
  ut::Click(f.TojiruBtn);
  ut::Click(UmaForm->Pane1.TansakuBtn);
  // 5 is the value left by the last step, WakujunBtn.
  EXPECT_EQ(Uma2Chakudo, 5);
  EXPECT_EQ(Uma2CourseIndex, 2);
  EXPECT_EQ(Uma2Top, 1);
}

TEST_F(Uma2FormTest, AClickOnARowOpensItsRace) {
  const UmaPaneData a = Horse(1, 14);
  ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
  ut::Click(UmaForm->Pane1.TansakuBtn);
  // Outside the rows nothing opens.
  ut::MouseMove(*Uma2Form, 300, 300);
  ut::Click(Uma2Form->ListImg);
  EXPECT_EQ(SeisekiHistPos, 0);
  // Two rows up from the bottom on the second page: race 11 + 2.
  ut::MouseDown(Uma2Form->PageUpBtn, 3, 3);
  // 14 races allow a top of at most 14 - 11 + 1 = 4, so the page step from 1 stops there instead
  // of at 11. The race looked up below depends on this value.
  ASSERT_EQ(Uma2Top, 4);
  ut::MouseMove(Uma2Form->ListImg, 100, 8 * kCareerRowHeight + 10);
  // The highlight counts from the bottom row as 0: the pointer is in row 8 of 0 to 10 from the
  // top, and 10 - 8 = 2.
  EXPECT_EQ(Uma2Hover, 2);
  // Leaving the list removes the highlight; coming back sets it again.
  ut::MouseMove(*Uma2Form, 770, 300);
  EXPECT_EQ(Uma2Hover, -1);
  ut::MouseMove(Uma2Form->ListImg, 100, 8 * kCareerRowHeight + 10);
  ut::Click(Uma2Form->ListImg);
  ASSERT_EQ(SeisekiHistPos, 1);
  // The race is top plus highlight, 4 + 2 = 6.
  EXPECT_EQ(SeisekiHistory[1].RaceKey, UmaPanes[1].Senreki[6].SenrekiRaceKey);
  EXPECT_EQ(SeisekiHistory[1].Name1, a.Name);
  // Opening the race also drops the highlight, and -1 stands for no row.
  EXPECT_EQ(Uma2Hover, -1);
}

TEST_F(Uma2FormTest, TheLatestDataToggleReloadsBothWindows) {
  const UmaPaneData a = Horse(1, 5);
  // Mode 0 with a real race date, unlike the tests above, is what enables ToujitsuBtn and fills
  // the race line.
  ShowUmaForm(a, UmaPaneData{}, 1600, "芝", "20231231", "日", 0);
  ut::Click(UmaForm->Pane1.TansakuBtn);
  EXPECT_TRUE(Uma2Form->ToujitsuBtn.Checked());
  EXPECT_TRUE(Uma2Form->ToujitsuBtn.Enabled);
  EXPECT_EQ(Uma2Form->RaceLbl.Caption, "今週（12/31日曜日）芝1600m戦に出走予定");
  EXPECT_EQ(Uma2Form->RotationLbl.Caption.substr(0, std::string("ローテーション…").size()), "ローテーション…");
  ut::MouseDown(Uma2Form->SaishinLbl, 3, 3);
  EXPECT_EQ(UmaMode, 1);
  // The current history entry has to change along with UmaMode, as it keeps its own copy of the
  // mode.
  EXPECT_EQ(UmaHistory[UmaHistPos].UmaHistMode, 1);
  EXPECT_TRUE(Uma2Form->SaishinBtn.Checked());
  EXPECT_TRUE(UmaForm->Pane1.SaishinBtn.Checked());
  EXPECT_TRUE(UmaForm->Pane2.SaishinBtn.Checked());
  EXPECT_EQ(Uma2Form->RaceLbl.Caption, "");
  EXPECT_TRUE(Uma2Form->Visible);
  // Reloading the horse window must not bring it up in front of the explorer.
  EXPECT_FALSE(UmaForm->Visible);
}

}  // namespace
}  // namespace tavrin
