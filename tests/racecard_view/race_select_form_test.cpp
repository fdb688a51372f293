// The graphic race picker: its cells from the loaded day, their colours and
// hover, what a click opens, Esc, its place, and the race-card controls that
// open it.
#include "racecard_view/race_select_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/window_placement.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_header.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/race_select_cells.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

constexpr ui::TColor kPink = ui::RGB(255, 208, 208), kPinkHover = ui::RGB(255, 224, 224);
constexpr ui::TColor kBlue = ui::RGB(208, 208, 255), kBlueHover = ui::RGB(224, 224, 255);
constexpr ui::TColor kGreen = ui::RGB(192, 255, 192), kGreenHover = ui::RGB(208, 255, 208);
constexpr ui::TColor kYellowHover = ui::RGB(255, 255, 192);

// A day of two venues: 東京 with 12 races (race 11 a G1 "ジャパ", 10 grade B,
// 9 grade C, 1 a newcomer race without a short name) and 中山 with 11 (race
// 11 grade D), race 12 of 東京 open on the race-card tab.
class RaceSelectTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardKind = kCardRegular;
    KaisaiCount = 2;
    const char* codes[] = {"", "05", "06"};
    const int races[] = {0, 12, 11};
    for (int v = 1; v <= 2; ++v) {
      KaisaiJyoCD[v] = codes[v];
      KaisaiRaceCount[v] = static_cast<std::uint8_t>(races[v]);
      KaisaiDefRace[v] = 11;
      for (int r = 1; r <= races[v]; ++r) Keep(v, r, Race(v, r));
    }
    SelKeibajou = 1;
    SelRace = 12;
    ShowDayBoxes();
    OpenRaceCard(0);
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    UIReady = true;
  }

  static std::string Race(int v, int r) {
    RecordBuilder b("RA");
    const std::string key = std::string("20261213") + (v == 1 ? "05" : "06") + "0508" + (r < 10 ? "0" : "") +
                            std::to_string(r);
    b.Set(Field{4, 8, FieldKind::kDigits}, "20261210").Set(RA::RaceKey, key).Set(RA::SyubetuCD, "13");
    b.Set(RA::JyokenCD.At(1), "005").Set(RA::TorokuTosu, 16);
    const char* grade = " ";
    std::string name = "　　　";
    if (v == 1 && r == 11) grade = "A", name = "ジャパ";
    if (v == 1 && r == 10) grade = "B", name = "ステイ";
    if (v == 1 && r == 9) grade = "C";
    if (v == 2 && r == 11) grade = "D", name = "ターコ";
    if (v == 1 && r == 1) b.Set(RA::SyubetuCD, "11").Set(RA::JyokenCD.At(1), "701");
    return b.Set(RA::GradeCD, grade).SetZen(RA::Ryakusyo3, name).Build();
  }
  static void Keep(int v, int r, const std::string& rec) {
    ASSERT_FALSE(rec.empty());
    RAOffsetTbl[v][r] = static_cast<std::int32_t>(DayRAText.size());
    DayRAText += rec;
  }

  TRaceSelectForm& Picker() { return *RaceSelectForm; }
  TRaceCardHeader& Header() { return *MainForm->CardHeader; }
  // A point inside cell (v, r), left of and below its texts.
  int X(int v) { return Picker().CellLeft(v) + 2; }
  int Y(int r) { return Picker().CellTop(r) + 19; }
  ui::TColor Ground(int v, int r) { return Picker().RaceImg.PictureNoResize().Canvas().Pixel(X(v), Y(r)); }
  // Pixels of the label's box in cell (v, r) other than the cell's ground.
  int Ink(int v, int r, const ui::TLabel& label) {
    const ui::TCanvas& c = Picker().RaceImg.PictureNoResize().Canvas();
    const ui::TColor ground = Ground(v, r);
    int ink = 0;
    const int left = Picker().CellLeft(v) + label.Left, top = Picker().CellTop(r) + label.Top;
    for (int y = top; y < top + label.Height; ++y)
      for (int x = left; x < left + label.Width; ++x) ink += c.Pixel(x, y) != ground ? 1 : 0;
    return ink;
  }

  // Opens the picker by a right click on "開く" and runs look on it; Esc
  // closes it when look left it open.
  void WithPicker(const std::function<void(TRaceSelectForm&)>& look) {
    ut::ModalScript script;
    script.Then("TRaceSelectForm", [&](ui::TForm& f) {
      look(Picker());
      if (f.Visible && f.ModalResult == ui::mrNone) ut::PressKey(f, ui::VK_ESCAPE);
    });
    ut::RightClick(Header().HirakuBtn, 5, 5);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_FALSE(Picker().Visible);
  }
};

TEST_F(RaceSelectTest, CellsShowTheVenueRaceNumberAndTheRaceBoxTextOfEachRaceOfTheDay) {
  struct Case {
    int v, r;
    bool exists;
    std::string jouRace, race;
  } cases[] = {
      {1, 11, true, "東京11Ｒ", "ジャパ（３歳上１勝）[16]"},
      {1, 1, true, "東京１Ｒ", "（２歳新馬）[16]"},
      {2, 11, true, "中山11Ｒ", "ターコ（３歳上１勝）[16]"},
      {2, 12, false, "", ""},  // 中山 has 11 races
      {3, 1, false, "", ""},   // the day has two venues
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + "," + std::to_string(c.r));
    const RaceSelectCell cell = RaceSelectCellOf(c.v, c.r, false);
    EXPECT_EQ(cell.exists, c.exists);
    EXPECT_EQ(cell.jouRace, c.jouRace);
    EXPECT_EQ(cell.race, c.race);
  }
}

TEST_F(RaceSelectTest, CellsAreColouredByGradeAndLighterWhenHovered) {
  struct Case {
    int v, r;
    ui::TColor normal, hovered;
  } cases[] = {
      {1, 11, kPink, kPinkHover},      {1, 10, kBlue, kBlueHover},   {1, 9, kGreen, kGreenHover},
      {2, 11, kGreen, kGreenHover},    {1, 5, ui::clWhite, kYellowHover},
      {2, 12, ui::clWhite, ui::clWhite}, {3, 4, ui::clWhite, ui::clWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.v) + "," + std::to_string(c.r));
    EXPECT_EQ(RaceSelectCellOf(c.v, c.r, false).color, c.normal);
    EXPECT_EQ(RaceSelectCellOf(c.v, c.r, true).color, c.hovered);
  }
}

TEST_F(RaceSelectTest, TheGridIsPaintedWithTextsOnlyInCellsOfRaces) {
  WithPicker([&](TRaceSelectForm& p) {
    EXPECT_EQ(p.Caption, "レースの選択");
    EXPECT_EQ(p.ClientWidth(), 563);
    EXPECT_EQ(p.ClientHeight(), 277);
    EXPECT_EQ(Ground(1, 11), kPink);
    EXPECT_EQ(Ground(1, 10), kBlue);
    EXPECT_EQ(Ground(2, 11), kGreen);
    EXPECT_EQ(Ground(1, 12), ui::clWhite);
    // Grey frames left of and above each cell.
    const ui::TCanvas& c = p.RaceImg.PictureNoResize().Canvas();
    EXPECT_EQ(c.Pixel(p.CellLeft(2) - 1, Y(3)), ui::RGB(128, 128, 128));
    EXPECT_EQ(c.Pixel(X(2), p.CellTop(3) - 1), ui::RGB(128, 128, 128));
    for (int r : {1, 11, 12}) {
      SCOPED_TRACE(r);
      EXPECT_GT(Ink(1, r, p.KeibajouLbl), 0);
      EXPECT_GT(Ink(1, r, p.RaceLbl), 0);
    }
    // 中山's twelfth row and the third column stay empty.
    EXPECT_EQ(Ink(2, 12, p.KeibajouLbl) + Ink(2, 12, p.RaceLbl), 0);
    EXPECT_EQ(Ink(3, 1, p.KeibajouLbl) + Ink(3, 1, p.RaceLbl), 0);
  });
}

TEST_F(RaceSelectTest, TheHoveredCellTakesItsLighterColourAndGivesItBackWhenLeft) {
  WithPicker([&](TRaceSelectForm& p) {
    EXPECT_EQ(RaceSelectHoverJou, 0);
    ut::MouseMove(p.RaceImg, X(1), Y(11));
    EXPECT_EQ(RaceSelectHoverJou, 1);
    EXPECT_EQ(RaceSelectHoverRace, 11);
    EXPECT_EQ(Ground(1, 11), kPinkHover);
    EXPECT_GT(Ink(1, 11, p.RaceLbl), 0);
    // An empty cell shows no highlight; the race left is pink again.
    ut::MouseMove(p.RaceImg, X(2), Y(12));
    EXPECT_EQ(Ground(2, 12), ui::clWhite);
    EXPECT_EQ(Ground(1, 11), kPink);
    // Beyond the grid the last column and row are hovered.
    ut::MouseMove(p.RaceImg, 562, 276);
    EXPECT_EQ(RaceSelectHoverJou, 3);
    EXPECT_EQ(RaceSelectHoverRace, 12);
  });
  // The next showing starts without a hovered cell.
  WithPicker([&](TRaceSelectForm&) {
    EXPECT_EQ(RaceSelectHoverJou, 0);
    EXPECT_EQ(Ground(2, 12), ui::clWhite);
  });
}

TEST_F(RaceSelectTest, AClickOnARaceOpensItOnTheRaceCard) {
  WithPicker([&](TRaceSelectForm& p) {
    ut::MouseMove(p.RaceImg, X(2), Y(3));
    ut::Click(p.RaceImg);
    EXPECT_EQ(p.ModalResult, ui::mrOk);
  });
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(SelRace, 3);
  EXPECT_EQ(CardKeibajou, 2);
  EXPECT_EQ(CardRace, 3);
  EXPECT_EQ(Header().KeibajouBox.ItemIndex(), 1);
  EXPECT_EQ(Header().RaceBox.ItemIndex(), 2);
  EXPECT_EQ(Header().RaceBox.Items.Count(), 11);
  EXPECT_TRUE(UIReady);
}

TEST_F(RaceSelectTest, EmptyCellsAndEscapeLeaveTheCardAsItWas) {
  WithPicker([&](TRaceSelectForm& p) {
    ut::Click(p.RaceImg);  // nothing hovered yet
    ut::MouseMove(p.RaceImg, X(2), Y(12));
    ut::Click(p.RaceImg);
    ut::MouseMove(p.RaceImg, X(3), Y(1));
    ut::Click(p.RaceImg);
    EXPECT_TRUE(p.Visible);
    EXPECT_EQ(p.ModalResult, ui::mrNone);
    // Esc does nothing while the program is busy.
    UIReady = false;
    ut::PressKey(p, ui::VK_ESCAPE);
    EXPECT_EQ(p.ModalResult, ui::mrNone);
    UIReady = true;
    ut::PressKey(p, ui::VK_ESCAPE);
    EXPECT_EQ(p.ModalResult, ui::mrCancel);
  });
  EXPECT_EQ(SelKeibajou, 1);
  EXPECT_EQ(SelRace, 12);
  EXPECT_EQ(CardKeibajou, 1);
  EXPECT_EQ(CardRace, 12);
}

TEST_F(RaceSelectTest, ThePickerStandsAtTheOpenButtonWithinTheScreen) {
  WithPicker([&](TRaceSelectForm& p) {
    const ui::TPoint at = MainWindowScreenPoint(Header().HirakuBtn);
    EXPECT_EQ(p.Left, at.X);
    EXPECT_EQ(p.Top, at.Y);
  });
  MainForm->Left = ui::Screen->Width() - 400;
  MainForm->Top = ui::Screen->Height() - 30;
  WithPicker([&](TRaceSelectForm& p) {
    EXPECT_EQ(p.Left, ui::Screen->Width() - p.Width);
    EXPECT_EQ(p.Top, ui::Screen->Height() - p.Height);
  });
}

TEST_F(RaceSelectTest, RightClicksOnTheOpenButtonStepsAndBoxesBringThePicker) {
  TRaceCardHeader& h = Header();
  for (ui::TControl* c : std::vector<ui::TControl*>{&h.HirakuBtn, &h.RaceUpBtn, &h.RaceDownBtn, &h.JouUpBtn,
                                                    &h.JouDownBtn, &h.KeibajouBox, &h.RaceBox}) {
    SCOPED_TRACE(c->Name);
    ut::ModalScript script;
    script.Key("TRaceSelectForm", ui::VK_ESCAPE);
    ut::RightClick(*c, 3, 3);
    EXPECT_EQ(script.Pending(), 0u);
  }
  // The boxes take the request, so no menu of their own shows.
  ut::ModalScript script;
  script.Key("TRaceSelectForm", ui::VK_ESCAPE);
  EXPECT_TRUE(h.RaceBox.UserContextPopup(3, 3));
  // Left clicks step as before and bring no picker (an unanswered modal
  // window would fail the test).
  ut::Click(h.RaceDownBtn);
  EXPECT_EQ(CardRace, 1);
  // Nothing while the program is busy.
  UIReady = false;
  ut::RightClick(h.HirakuBtn, 3, 3);
  ut::RightClick(h.KeibajouBox, 3, 3);
  UIReady = true;
}

}  // namespace
}  // namespace tavrin
