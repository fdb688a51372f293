// The pedigree window on the started program: its panels, crosses and
// colours, its place in front of the horse windows, the ancestor clicks and
// the horse windows' pedigree buttons.
#include "explorers/windows/kettou_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "explorers/windows/entry.h"
#include "racecard/day_file_cache.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/kettou_pedigree.h"
#include "tests/views/windows/uma_horses.h"
#include "views/windows/entry.h"
#include "views/windows/uma2_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_open.h"

namespace tavrin {
namespace {

using test::PedigreeWorld;

// Drives the pedigree window of the started program and checks what it shows and which window
// stands on the screen. Each test stores a world of ancestors, opens the window through
// ExplorersEntry.ShowKettou and reads the captions and colours of its panels or clicks them. A
// generation g has 2^g ancestors, odd entries male and even ones female, so SBPnl[g][k] shows
// entry 2k-1 and HDPnl[g][k] entry 2k. The tests share globals such as UIReady, UmaHistPos and
// Uma2Open, so those a test relies on are set before the window opens.
constexpr char kNoCross[] = "５代血統中にクロスは存在しません。";

struct ShubobaCall {
  // 1 for a click on a sire panel, 2 for one on a dam panel.
  int kind;
  std::string name, code;
  ui::TColor panelColour;  // of the clicked panel during the call
};

// Holds a common request, a reader of the cross colours and a recorder that takes the place of the
// sire/broodmare window, so clicks can be checked without opening the real one.
class KettouFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ASSERT_NE(KettouForm, nullptr);
    ClearDayFileCache();
    TodayStr = "20241231";
    // Clicks on ancestors are ignored while this is false, so a test would find no calls without
    // it.
    UIReady = true;
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }

  // The names チチ and ハハ differ from the stored A1-1 and A1-2 on purpose: a caption then tells
  // whether it came from the request or from the parent's record.
  KettouRequestData Request(const PedigreeWorld& w) const {
    return KettouRequestData{"ウマ", "2019100001", "チチ", w.Number(1, 1), "ハハ", w.Number(1, 2), "", ""};
  }

  // The sire panels in the cross colour, as (generation, male entry).
  static std::set<std::pair<int, int>> CrossColoured() {
    std::set<std::pair<int, int>> out;
    for (int g = 1; g <= 5; ++g) {
      // Generation g has 2^(g-1) sire panels and as many dam panels: 1, 2, 4, 8 and 16.
      for (int k = 1; k <= (1 << (g - 1)); ++k) {
        const ui::TColor c = KettouForm->SBPnl[g][k]->Color;
        // Only two colours are allowed here, so a panel left in the pressed colour fails too. Dam
        // panels stay white even when the dam belongs to a crossed horse's own pedigree.
        EXPECT_TRUE(c == kKettouCrossColor || c == kKettouSireColor) << g << "," << k;
        if (c == kKettouCrossColor) out.insert({g, k});
        EXPECT_EQ(KettouForm->HDPnl[g][k]->Color, ui::clWhite);
      }
    }
    return out;
  }

  // Records the sire/broodmare window's calls; panel is the one to be clicked.
  void RecordShuboba(ui::TPanel*& panel) {
    // The panel is captured by reference, so a test can point its variable at the next panel
    // without recording again; the variable must outlive the clicks. The colour is read inside the
    // call because it is put back once the click ends.
    ExplorersEntry.ShowShuboba = [this, &panel](int kind, const std::string& name, const std::string& code) {
      shuboba.push_back({kind, name, code, panel ? panel->Color : ui::clNone});
    };
    // One string plays both answers: an empty shubobaCode means the window is closed, any other
    // that it is open on that horse.
    ExplorersEntry.ShubobaOpen = [this] { return !shubobaCode.empty(); };
    ExplorersEntry.ShubobaCode = [this] { return shubobaCode; };
    ExplorersEntry.BringShubobaToFront = [this] { ++broughtBack; };
  }

  std::vector<ShubobaCall> shuboba;
  std::string shubobaCode;
  int broughtBack = 0;
};

TEST_F(KettouFormTest, ShowsFiveGenerationsWithTheirCrossColouredAndListed) {
  PedigreeWorld world;
  world.same[{4, 5}] = {3, 1};  // the sire's sire's sire again as the dam's sire's sire
  world.Store();
  CallLink(ExplorersEntry.ShowKettou, Request(world));
  TKettouForm& f = *KettouForm;
  ASSERT_TRUE(f.Visible);
  EXPECT_EQ(KettouOpen, 1);
  EXPECT_EQ(f.Caption, "競走馬血統表");
  EXPECT_EQ(f.BameiLbl.Caption, "ウマ");
  EXPECT_EQ(f.SBPnl[1][1]->Caption, "A1-1");
  EXPECT_EQ(f.HDPnl[1][1]->Caption, "A1-2");
  // Entry 5 of generation 4 is replaced by horse 3-1, so its own sire, entry 9 of generation 5 in
  // SBPnl[5][5], becomes A4-1.
  EXPECT_EQ(f.SBPnl[4][3]->Caption, "A3-1");
  EXPECT_EQ(f.SBPnl[5][5]->Caption, "A4-1");
  EXPECT_EQ(f.HDPnl[5][16]->Caption, "A5-32");
  EXPECT_EQ(f.SB1NLbl->Caption, "1995 鹿");
  EXPECT_EQ(f.SB1NLbl->Left, 78 - f.SB1NLbl->Width / 2);
  EXPECT_EQ(f.CrossLbl[1]->Caption, "A3-1");
  // Each appearance counts by its generation: 1/8 for the third plus 1/16 for the fourth gives
  // 12.5 + 6.25 = 18.75%.
  EXPECT_EQ(f.CrossLblB[1]->Caption, "18.75% ３x４");
  // A4-1 also appears twice, but only through A3-1, so it gets no line of its own.
  EXPECT_EQ(f.CrossLbl[2]->Caption, "");
  EXPECT_EQ(f.CrossLblB[2]->Caption, "");
  // The rate is placed by the measured width of the name, 15 to the right of it, so it has to move
  // whenever the name changes.
  EXPECT_EQ(f.CrossLblB[1]->Left, f.CrossLbl[1]->Width + 15);
  EXPECT_EQ(f.KuuranLbl1.Caption, "");
  EXPECT_EQ(f.KuuranLbl2.Caption, "");
  // Both appearances of A3-1 and the male ancestors behind them: entries 4-1, 5-1 and 5-3 on the
  // sire's side, and 5-9 behind entry 4-5 on the dam's side.
  const std::set<std::pair<int, int>> crossed{{3, 1}, {4, 1}, {5, 1}, {5, 2}, {4, 3}, {5, 5}};
  EXPECT_EQ(CrossColoured(), crossed);
}

TEST_F(KettouFormTest, TwoHorsesOfOneNameAreNoCrossAndShowTheirYears) {
  // The sire's sire's sire and the sire's dam's sire: two horses named alike,
  // one born 1985, the other 1990; and the horse of the dam's sire's sire
  // again as the dam's dam's sire, a cross.
  PedigreeWorld world;
  world.renamed[{3, 3}] = {"A3-1", "1990"};
  world.same[{3, 7}] = {3, 5};
  world.Store();
  CallLink(ExplorersEntry.ShowKettou, Request(world));
  const TKettouForm& f = *KettouForm;
  EXPECT_EQ(f.SBPnl[3][1]->Caption, "A3-1(1985)");
  EXPECT_EQ(f.SBPnl[3][2]->Caption, "A3-1(1990)");
  EXPECT_EQ(f.SBPnl[3][3]->Caption, "A3-5");
  EXPECT_EQ(f.SBPnl[3][4]->Caption, "A3-5");
  EXPECT_EQ(f.CrossLbl[1]->Caption, "A3-5");
  // Two appearances in the third generation: 12.5 + 12.5 = 25%.
  EXPECT_EQ(f.CrossLblB[1]->Caption, "25.00% ３x３");
  EXPECT_EQ(f.CrossLbl[2]->Caption, "");
  const std::set<std::pair<int, int>> crossed{{3, 3}, {4, 5}, {5, 9}, {5, 10}, {3, 4}, {4, 7}, {5, 13}, {5, 14}};
  EXPECT_EQ(CrossColoured(), crossed);
  // The same two with one birth year: still two horses, told apart by
  // their breeding numbers.
  PedigreeWorld sameYear;
  sameYear.prefix = 5;
  sameYear.renamed[{3, 3}] = {"A3-1", "1985"};
  sameYear.Store();
  CallLink(ExplorersEntry.ShowKettou, Request(sameYear));
  EXPECT_EQ(f.CrossLbl[1]->Caption, "５代血統中にクロスは存在しません。（アウトブリード）");
  EXPECT_EQ(f.SBPnl[3][1]->Caption, "A3-1(1985 " + sameYear.Number(3, 1) + ")");
  EXPECT_EQ(f.SBPnl[3][2]->Caption, "A3-1(1985 " + sameYear.Number(3, 3) + ")");
  EXPECT_TRUE(CrossColoured().empty());
}

TEST_F(KettouFormTest, EachRequestRebuildsNamesColoursAndTheCrossList) {
  PedigreeWorld crossed;
  crossed.same[{4, 5}] = {3, 1};
  crossed.Store();
  PedigreeWorld other;
  other.prefix = 4;
  other.Store();
  const std::string noSuch = "1100009999";
  struct Case {
    const char* name;
    std::string sireCode, damCode;
    const char* sb1, *sb1Year, *sb21, *hd1;
    const char* cross1;
    bool blanks;
  };
  // The cases run in one window without closing it, so the cross of the first must be gone in the
  // second. Without a parent's record the name comes from the request, the year is four spaces and
  // the ancestors behind are blank. The outbreeding wording needs a tree without blanks; otherwise
  // the plain sentence and the two blank-space labels appear. In the last case A3-1 stands in both
  // halves, but as horses of two different worlds, which is no cross.
  const Case cases[] = {
      {"3x4", crossed.Number(1, 1), crossed.Number(1, 2), "A1-1", "1995 鹿", "A2-1", "A1-2", "A3-1", false},
      {"sire's record missing", noSuch, crossed.Number(1, 2), "チチ", "    ", "", "A1-2", kNoCross, true},
      {"no numbers", "", "", "チチ", "    ", "", "ハハ", kNoCross, true},
      {"no cross, all sires known", other.Number(1, 1), crossed.Number(1, 2), "A1-1", "1995 鹿", "A2-1", "A1-2",
       "５代血統中にクロスは存在しません。（アウトブリード）", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KettouRequestData r = Request(crossed);
    r.SireCode = c.sireCode;
    r.DamCode = c.damCode;
    CallLink(ExplorersEntry.ShowKettou, r);
    const TKettouForm& f = *KettouForm;
    EXPECT_EQ(f.SBPnl[1][1]->Caption, c.sb1);
    EXPECT_EQ(f.SB1NLbl->Caption, c.sb1Year);
    EXPECT_EQ(f.SBPnl[2][1]->Caption, c.sb21);
    EXPECT_EQ(f.HDPnl[1][1]->Caption, c.hd1);
    EXPECT_EQ(f.CrossLbl[1]->Caption, c.cross1);
    EXPECT_EQ(f.KuuranLbl1.Caption, c.blanks ? "（空欄が" : "");
    EXPECT_EQ(f.KuuranLbl2.Caption, c.blanks ? "あります）" : "");
    // The std::string makes this compare the text; two char pointers would be compared by address.
    if (c.cross1 != std::string("A3-1")) {
      EXPECT_EQ(f.CrossLblB[1]->Caption, "");
      EXPECT_TRUE(CrossColoured().empty());
    }
  }
}

TEST_F(KettouFormTest, StandsInForTheHorseExplorerOrTheHorseWindow) {
  PedigreeWorld world;
  world.Store();
  struct Case {
    const char* name;
    bool explorer;
    std::uint8_t history;
    bool comesBack;
  };
  // On closing, the horse explorer returns when Uma2Open is set; the horse window returns only
  // when UmaHistPos is not 0.
  const Case cases[] = {
      {"horse window with a history", false, 1, true},
      {"horse window without a history", false, 0, false},
      {"horse explorer", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two forms have different types, so one is cast to the base to give the conditional a
    // common type.
    ui::TForm* standIn = c.explorer ? static_cast<ui::TForm*>(Uma2Form) : UmaForm;
    UmaHistPos = c.history;
    Uma2Open = c.explorer ? 1 : 0;
    standIn->Left = 120;
    standIn->Top = 60;
    standIn->Show();
    CallLink(ExplorersEntry.ShowKettou, Request(world));
    EXPECT_FALSE(standIn->Visible);
    EXPECT_EQ(KettouForm->Left, 120);
    EXPECT_EQ(KettouForm->Top, 60);
    KettouForm->Left = 300;
    KettouForm->Top = 90;
    ut::Click(KettouForm->TojiruBtn);
    EXPECT_FALSE(KettouForm->Visible);
    EXPECT_EQ(KettouOpen, 0);
    EXPECT_EQ(standIn->Visible, c.comesBack);
    // The position the pedigree window was moved to is handed back even when the window stays
    // hidden.
    EXPECT_EQ(standIn->Left, 300);
    EXPECT_EQ(standIn->Top, 90);
    standIn->Hide();
  }
  // A global that would make a later test's pedigree window take the explorer for the one to
  // return to.
  Uma2Open = 0;
}

TEST_F(KettouFormTest, AncestorClicksOpenTheSireOrBroodmareWindow) {
  PedigreeWorld world;
  world.Store();
  ui::TPanel* clicked = nullptr;
  RecordShuboba(clicked);
  CallLink(ExplorersEntry.ShowKettou, Request(world));
  TKettouForm& f = *KettouForm;
  struct Case {
    const char* name;
    ui::TPanel* panel;
    std::vector<ShubobaCall> calls;
  };
  // The dam panel HDPnl[5][3] is entry 2 x 3 = 6 of its generation, hence A5-6.
  const Case cases[] = {
      {"a sire", f.SBPnl[2][1], {{1, "A2-1", world.Number(2, 1), kKettouPressedColor}}},
      {"a dam", f.HDPnl[5][3], {{2, "A5-6", world.Number(5, 6), kKettouPressedColor}}},
      {"the dam", f.HDPnl[1][1], {{2, "A1-2", world.Number(1, 2), kKettouPressedColor}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shuboba.clear();
    clicked = c.panel;
    const ui::TColor before = c.panel->Color;
    ut::Click(*c.panel);
    // Stops the test on a wrong number of calls, before the loop below indexes shuboba.
    ASSERT_EQ(shuboba.size(), c.calls.size());
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      EXPECT_EQ(shuboba[i].kind, c.calls[i].kind);
      EXPECT_EQ(shuboba[i].name, c.calls[i].name);
      EXPECT_EQ(shuboba[i].code, c.calls[i].code);
      EXPECT_EQ(shuboba[i].panelColour, c.calls[i].panelColour);
    }
    EXPECT_EQ(c.panel->Color, before);
  }
  // The window already on this horse only comes back.
  shuboba.clear();
  shubobaCode = world.Number(1, 1);
  ut::Click(*f.SBPnl[1][1]);
  EXPECT_TRUE(shuboba.empty());
  EXPECT_EQ(broughtBack, 1);
  // Nothing while another action runs.
  shubobaCode.clear();
  UIReady = false;
  ut::Click(*f.SBPnl[2][1]);
  UIReady = true;
  EXPECT_TRUE(shuboba.empty());
}

TEST_F(KettouFormTest, UnknownAncestorsOpenNothing) {
  PedigreeWorld world;
  world.Store();
  ui::TPanel* clicked = nullptr;
  RecordShuboba(clicked);
  KettouRequestData r = Request(world);
  r.SireCode = "1100009999";  // not in the store
  r.DamName.clear();
  r.DamCode.clear();
  CallLink(ExplorersEntry.ShowKettou, r);
  TKettouForm& f = *KettouForm;
  // SBPnl[1][1] still has the request's name but no record behind it; the other four are blanks on
  // either side of the tree.
  for (ui::TPanel* panel : {f.SBPnl[1][1], f.SBPnl[2][1], f.HDPnl[2][1], f.SBPnl[2][2], f.SBPnl[3][1]}) {
    SCOPED_TRACE(panel->Name);
    const ui::TColor before = panel->Color;
    ut::Click(*panel);
    EXPECT_EQ(panel->Color, before);
  }
  EXPECT_TRUE(shuboba.empty());
}

TEST_F(KettouFormTest, NoOtherActionRunsWhileTheTreeIsBuilt) {
  PedigreeWorld world;
  world.Store();
  std::vector<bool> seen;
  // The posted call runs when the window lets messages through during the build, and notes whether
  // commands are allowed at that moment. Exactly one entry shows that it ran before ShowKettou
  // returned.
  ui::Application->Post([&] { seen.push_back(UIReady); });
  CallLink(ExplorersEntry.ShowKettou, Request(world));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0]);
  EXPECT_TRUE(UIReady);
  EXPECT_EQ(KettouForm->SBPnl[5][16]->Caption, "A5-31");
}

// A horse with its parents in the store: its horse record and the pedigree
// of world.
UmaPaneData PedigreeHorse(const PedigreeWorld& world) {
  // The same code as in Request, so a click on the name in the pedigree window finds this record.
  const std::string id = "2019100001";
  test::Store(RecordBuilder("UM", '1')
                  .Set(UM::KettoNum, id)
                  .SetZen(UM::Bamei, "ウマ")
                  .Set(UM::BirthDate, "20190401")
                  .Set(UM::SexCD, 2)
                  .Set(UM::KeiroCD, 3)
                  .Set(UM::KettoHansyokuNum.At(1), world.Number(1, 1))
                  .SetZen(UM::KettoBamei.At(1), "A1-1")
                  .Set(UM::KettoHansyokuNum.At(2), world.Number(1, 2))
                  .SetZen(UM::KettoBamei.At(2), "A1-2")
                  .Build());
  UmaPaneData pane;
  pane.Kettou = id;
  pane.Name = "ウマ";
  return pane;
}

TEST_F(KettouFormTest, TheNameOpensTheHorseWindowOrTellsThereIsNoRecord) {
  PedigreeWorld world;
  world.Store();
  KettouRequestData r = Request(world);
  // Only the code differs from the horse stored below, so the message depends on the record and
  // not on the name.
  r.HorseCode = "2019100002";  // no horse record
  CallLink(ExplorersEntry.ShowKettou, r);
  const std::vector<std::string> lines = MessageShownBy([] { ut::MouseDown(KettouForm->BameiLbl, 2, 2); });
  EXPECT_EQ(lines, std::vector<std::string>{"この競走馬のデータは、登録されていません。"});
  EXPECT_FALSE(UmaForm->Visible);
  const UmaPaneData horse = PedigreeHorse(world);
  CallLink(ExplorersEntry.ShowKettou, Request(world));
  ut::MouseDown(KettouForm->BameiLbl, 2, 2);
  ASSERT_TRUE(UmaForm->Visible);
  EXPECT_EQ(UmaPanes[1].UmaPaneKettou, horse.Kettou);
}

TEST_F(KettouFormTest, TheHorseWindowsPedigreeButtonsOpenIt) {
  PedigreeWorld world;
  world.Store();
  const UmaPaneData horse = PedigreeHorse(world);
  // Starts without a history. As the window returns only with one, its return after TojiruBtn
  // below shows that opening it made an entry.
  UmaHistPos = 0;
  ShowUmaForm(horse, UmaPaneData{}, 1600, "芝", "00000000", "", 1);
  ASSERT_TRUE(UmaForm->Visible);
  // The empty left pane has none.
  ut::Click(UmaForm->Pane2.KettouBtn);
  EXPECT_FALSE(KettouForm->Visible);
  ut::Click(UmaForm->Pane1.KettouBtn);
  ASSERT_TRUE(KettouForm->Visible);
  EXPECT_FALSE(UmaForm->Visible);
  EXPECT_EQ(KettouForm->BameiLbl.Caption, UmaForm->Pane1.UBameiLbl.Caption);
  // The pedigree window adds the coat to the pane's text; 鹿毛 comes from KeiroCD 3 in the horse's
  // record.
  EXPECT_EQ(KettouForm->SeireiLbl.Caption, UmaForm->Pane1.USeireiLbl.Caption + "鹿毛");
  EXPECT_EQ(KettouForm->SeireiLbl.Left, UmaForm->Pane1.USeireiLbl.Left);
  EXPECT_EQ(KettouForm->SBPnl[1][1]->Caption, "A1-1");
  EXPECT_EQ(KettouForm->HDPnl[5][16]->Caption, "A5-32");
  ut::Click(KettouForm->TojiruBtn);
  EXPECT_TRUE(UmaForm->Visible);

  // From the horse explorer on the same horse.
  ut::Click(UmaForm->Pane1.TansakuBtn);
  ASSERT_TRUE(Uma2Form->Visible);
  ut::Click(Uma2Form->KettouBtn);
  ASSERT_TRUE(KettouForm->Visible);
  EXPECT_FALSE(Uma2Form->Visible);
  EXPECT_EQ(KettouForm->BameiLbl.Caption, Uma2Form->UBameiLbl.Caption);
  EXPECT_EQ(KettouForm->SBPnl[2][1]->Caption, "A2-1");
  ut::Click(KettouForm->TojiruBtn);
  EXPECT_TRUE(Uma2Form->Visible);
  // Closing goes back one window, to the explorer the pedigree was opened from, and not on to the
  // horse window behind it.
  EXPECT_FALSE(UmaForm->Visible);
}

}  // namespace
}  // namespace tavrin
