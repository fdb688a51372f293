/*
 * Starts the program on a settings file written for the test and checks what the main window and
 * the global state hold before any user action. Each test goes through StartWith, which saves the
 * wanted settings, clears them from memory and starts the program, and only then looks at MainForm
 * or the globals. The fixed defaults are compared from tables of control names and expected
 * values, while the parameterised test at the end starts the program once per changed setting. The
 * layout test instead walks the whole tree of controls below the main page control.
 */
#include <array>
#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "games/game_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_picker_state.h"
#include "racecard_view/kako_page.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

namespace {

// A control of the main window by name; a missing one fails the test.
template <class T>
T& Get(const std::string& name) {
  T* control = MainForm->Find<T>(name);
  // An exception is used because a function that returns a reference cannot leave through ASSERT.
  // GoogleTest reports it as a failure of the running test, with the control's name.
  if (!control) throw std::runtime_error("no control " + name);
  return *control;
}

// Tries a check box first and then a radio button, so one table can mix both kinds. A name that is
// neither ends in the exception from Get.
bool Checked(const std::string& name) {
  if (auto* box = MainForm->Find<ui::TCheckBox>(name)) return box->Checked();
  return Get<ui::TRadioButton>(name).Checked();
}

// The plain literals and the control texts are both Shift-JIS, so both sides of a comparison pass
// through here and a failure prints as readable UTF-8.
std::string Text(const std::string& sjis) { return sys::SjisToUtf8(sjis); }

// The program started on a settings file of a completed set-up (so that no
// welcome message comes up) with what the test changes in the settings.
class InitialStateTest : public ProgramTest {
 protected:
  // The ASSERT lines leave only this function, not the test that called it. Callers therefore wrap
  // the call in ASSERT_NO_FATAL_FAILURE, or they would go on to use a program that did not start.
  void StartWith(const std::function<void()>& settings = [] {}) {
    ResetSettingsGlobals();
    JVSetupLevel = 4;
    // Runs after the set-up level is filled in and before the save, so a test can change any
    // setting, that level included, and have it written to the file.
    settings();
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(SaveIniFile());
    // The second reset wipes what was just saved from memory. Whatever the tabs show afterwards
    // must have been read back from the file, not left over in the globals.
    ResetSettingsGlobals();
    ut::ModalScript script;
    // The title window's answer is queued before the start, and the script stays in scope until
    // Start has returned.
    TitleCloses(script);
    ASSERT_TRUE(Start());
  }
};

TEST_F(InitialStateTest, GridsShowTheirHeaders) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  struct Case {
    const char* grid;
    // Expected texts of row 0, from column 0 on. Leading blanks count, since the texts are
    // compared exactly.
    std::vector<const char*> headers;
  } cases[] = {
      {"OddsGrid", {"枠", "番", " 馬名", " 単勝", "人気", " 複勝", " ﾛｰﾃｰｼｮﾝ", " 馬体重", "調教", "ﾌﾞｯｸ", "Tavr", "User"}},
      {"RenGrid", {"　目", "馬連", "馬単", " ワイド", " 枠連"}},
      {"Ren3Grid", {" ３連複", " ３連単"}},
      {"ShussouGrid",
       {"番", " 馬名", "脚質", "先行指数", " 乗り替わり", " 同厩舎", " 同馬主", "  Ｂ",
        " 前５走逃数(最速前3F～最遅前3F)[逃げたペース内訳]"}},
      {"TaisenGrid", {"ナルヴ", "User", "番", " 馬名"}},
      {"TaisenGrid2", {"  着順", " レース名", "  着順"}},
      {"URankGrid", {"順位", " 馬名（性齢）", "指数(ﾍﾞｽﾄ)", " 戦", " 勝", "収賞金", " 総賞金", " 所属", " 引退"}},
      {"KRankGrid", {"順位", " 騎手名（年齢）", "１着", "２着", "３着", "着外", "単率", "連率", "複率", " 所属"}},
      {"CRankGrid", {"順位", " 調教師名（年齢）", "１着", "２着", "３着", "着外", "単率", "連率", "複率", " 所属"}},
      {"SShutsuGrid", {"日付", "曜", " R数", "主なレース", "主なレース", "主なレース"}},
      {"IShutsuGrid", {"日付", "曜", "主なレース"}},
      {"ShuushiGrid", {" 月", " 購入金額", " 払い戻し金額", " 回収率", " 購入Ｒ数", " 的中Ｒ数", " 的中率"}},
      {"NeraiumaGrid", {"馬名", "登録日", "狙度", " コメント"}},
      {"NeraiumaKonGrid", {"馬名", "出走予定", "狙度", " コメント"}},
      {"OKUmaGrid", {"馬名", " 戦", " 勝"}},
      {"OKKishuGrid", {"騎手名", " 戦", " 勝"}},
      {"OKChouGrid", {"調教師名", " 戦", " 勝"}},
      {"OKShubobaGrid", {"種牡馬名"}},
      {"GUmaGrid", {" 馬名", " 戦", " 勝", " 総賞金", "出走"}},
      {"GShubobaGrid", {" 種牡馬名"}},
      {"GKishuGrid", {" 騎手名", " 戦", " 勝", " 総賞金"}},
      {"GChouGrid", {" 調教師名", " 戦", " 勝", " 総賞金"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    auto* grid = MainForm->Find<ui::TStringGrid>(c.grid);
    // An ASSERT, because the grid is dereferenced below; a missing grid ends the test and the
    // grids after it are not looked at.
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> want, got;
    // Runs over the listed headers only. OddsGrid lists 12, so columns 0 to 11 are compared, and a
    // further column would go unnoticed.
    for (size_t col = 0; col < c.headers.size(); ++col) {
      want.push_back(Text(c.headers[col]));
      got.push_back(Text(grid->Cells(static_cast<int>(col), 0)));
    }
    // Comparing the whole rows in one step makes a failure print all headers of the grid side by
    // side.
    EXPECT_EQ(got, want);
    // Fixed columns do not scroll, so the first scrollable column has the index FixedCols. With
    // one fixed column, LeftCol must be 1.
    EXPECT_EQ(grid->LeftCol(), grid->FixedCols()) << "shown from its first column";
  }
}

TEST_F(InitialStateTest, GridsRestOnTheirStartRows) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  struct Case {
    const char* grid;
    // Grid row index with the heading row counted as 0, so 22 is the 22nd row below the headings.
    int row;
    bool fromTop;  // shown from row 1
  } cases[] = {
      {"NeraiumaGrid", 22, true}, {"NeraiumaKonGrid", 22, true}, {"OKUmaGrid", 61, true},
      {"OKKishuGrid", 21, true},  {"OKChouGrid", 21, true},      {"OKShubobaGrid", 21, true},
      {"URankGrid", 34, true},    {"KRankGrid", 34, true},       {"CRankGrid", 34, true},
      {"ShuushiGrid", 36, true},  {"Ren3Grid", 19, false},       {"ShussouGrid", 19, false},
      {"TaisenGrid", 19, false},  {"TaisenGrid2", 11, false},    {"AYosouGrid1", 13, false},
      {"AYosouGrid2", 13, false}, {"AYosouGrid3", 13, false},    {"GUmaGrid", 28, false},
      {"GShubobaGrid", 6, false}, {"GKishuGrid", 11, false},     {"GChouGrid", 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    auto* grid = MainForm->Find<ui::TStringGrid>(c.grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Row(), c.row);
    // A selection far down, such as row 34 of URankGrid, could come with a grid scrolled down to
    // it, so the top row is checked apart from the selection. Where fromTop is false nothing is
    // claimed about scrolling.
    if (c.fromTop) {
      EXPECT_EQ(grid->TopRow(), 1);
    }
  }
  // The leading tables select their last, blank row.
  for (const char* name : {"KRankGrid", "CRankGrid"})
    EXPECT_EQ(Get<ui::TStringGrid>(name).Row(), Get<ui::TStringGrid>(name).RowCount() - 1) << name;
}

TEST_F(InitialStateTest, FiltersAndOptionsStartOnTheirDefaults) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  struct Case {
    const char* control;
    bool checked;
  } cases[] = {
      // The three ranking categories are separate radio groups, all on.
      {"UShibaBtn", true},    {"UChuChouBtn", true},  {"UZenbaBtn", true},  {"UJraOnlyChk", false},
      {"UGenekiOnlyChk", false}, {"KZenkokuBtn", true}, {"CZenkokuBtn", true}, {"KJraOnlyChk", false},
      {"CJraOnlyChk", false}, {"GOkiniChk", true},    {"GUmaChk", true},    {"GKishuChk", false},
      {"GChouChk", false},    {"ChoukyouJBtn", true}, {"ChoukyouKBtn", false}, {"ShuukeiMarkChk", false},
      {"TateAutoBtn", true},  {"JKKoteiHidariBtn", true}, {"VerUpChk", true}, {"ShubobaKoushinChk", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Checked(c.control), c.checked) << c.control;
}

TEST_F(InitialStateTest, PagesAndBoxesShowTheirFirstChoice) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  // The active page is checked by its sheet's name, so the test does not depend on the order of
  // the sheets.
  EXPECT_EQ(Get<ui::TPageControl>("MKShirushiPage").ActivePage()->Name, "MKTenkaiFumonSht");
  EXPECT_EQ(Get<ui::TPageControl>("STBabaPage").ActivePage()->Name, "STRyouSht");
  EXPECT_EQ(Get<ui::TPageControl>("FolderPage").ActivePage()->Name, "JraVanSheet");
  for (const char* name : {"AYBabaBox1", "AYBabaBox2", "AYBabaBox3", "AYBabaBox1D", "AYBabaBox2D", "AYBabaBox3D"}) {
    EXPECT_EQ(Get<ui::TComboBox>(name).ItemIndex(), 0) << name;
    EXPECT_EQ(Text(Get<ui::TComboBox>(name).Text()), Text("各Ｒ")) << name;
  }
  EXPECT_EQ(Get<ui::TComboBox>("BabaBox").ItemIndex(), 0);
  // An index of -1 means that nothing is selected. These two boxes start empty, unlike BabaBox,
  // which starts on its first item, index 0.
  EXPECT_EQ(Get<ui::TComboBox>("KeibajouBox").ItemIndex(), -1);
  EXPECT_EQ(Get<ui::TComboBox>("RaceBox").ItemIndex(), -1);
}

TEST_F(InitialStateTest, TabTextsStartAsTheUserFirstSeesThem) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  struct Case {
    const char* label;
    const char* caption;
  } cases[] = {
      {"IKounyuuLbl", "      0円"},   {"IHaraimodoshiLbl", "      0円"},
      {"IKaishuuLbl", "       %"},    {"IRaceNLbl", " 0"},
      {"ITekichuuNLbl", " 0"},        {"ITekichuuLbl", "   %"},
      {"IHidukeLbl", ""},             {"IKoushinHidukeLbl", ""},
      {"GKikanLbl", "（右の設定ボタンで設定できます）"},
      {"GFileNameLbl", ""},           {"KKHeikinTanLbl", "平均単勝配当"},
      {"KKHeikinRenLbl", "平均馬連配当"},
      {"UHidukeLbl", ""},             {"KHidukeLbl", ""},
      {"CHidukeLbl", ""},             {"SHidukeLbl", ""},
      {"ShimekiriLbl", ""},           {"OOddsLbl", ""},
  };
  // The padding blanks are part of the expected captions, so a change in the number format's width
  // fails here too.
  for (const Case& c : cases)
    EXPECT_EQ(Text(Get<ui::TLabel>(c.label).Caption), Text(c.caption)) << c.label;
  EXPECT_EQ(Text(Get<ui::TButton>("ShuushiKoushinBtn").Caption), Text("表示"));
  EXPECT_EQ(Get<ui::TComboBox>("IKoumokuBox").ItemIndex(), 0);
  // Compared with the globals as they stand after the start, not with fixed paths, so the test
  // holds whatever default folders the settings have. Both sides are used unconverted.
  EXPECT_EQ(Get<ui::TEdit>("ReadEditK").Text(), KolCardDir);
  EXPECT_EQ(Get<ui::TEdit>("SReadEditK").Text(), KolCommentDir);
  EXPECT_EQ(Get<ui::TEdit>("OReadEditK").Text(), KolOddsDir);
}

TEST_F(InitialStateTest, RaceCardAndGameStateArePutBack) {
  // Fills the globals with values unlike their start values, as an earlier session in the same
  // process could leave them. Without this the checks below could pass on untouched variables.
  CardOpen = true;
  CardKind = kCardExpected;
  RaceHiduke = "20240105";
  RaceBaba = "重";
  RaceShibaDa = "ダ";
  RunnerCount = 16;
  RaceKyori = 1800;
  ShutsubaYearIndex = 2;
  ShutsubaSelRow = 7;
  // One element inside each table stands for the rest, away from index 0, so that clearing just
  // the first entry would not be enough.
  KaisaiRaceCount[2] = 12;
  HassouHourTbl[1][11] = 15;
  GameRule = "1";
  GKikanStart = "20240101";
  GameCount = 4;
  TeamCount = 2;
  ASSERT_NO_FATAL_FAILURE(StartWith());
  EXPECT_FALSE(CardOpen);
  EXPECT_EQ(CardKind, 0);
  EXPECT_EQ(RaceHiduke, "00000000");
  // Not changed above, as with RaceHassou and GKikanEnd below; for these only the start value
  // itself is checked.
  EXPECT_EQ(RaceYear, "0000");
  EXPECT_EQ(RaceHassou, "00000000");
  EXPECT_EQ(RaceBaba, "良");
  EXPECT_EQ(RaceShibaDa, "芝");
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(RaceKyori, 0);
  // Starts at -1, not 0, because 0 is itself an index.
  EXPECT_EQ(ShutsubaYearIndex, -1);
  EXPECT_EQ(ShutsubaSelRow, 0);
  EXPECT_EQ(KaisaiRaceCount[2], 0);
  EXPECT_EQ(HassouHourTbl[1][11], 0);
  // Four strings joined to be checked at once: rule 3, then the flags 1, 0 and 0. The flags agree
  // with GUmaChk ticked and GKishuChk and GChouChk unticked in the filter test.
  EXPECT_EQ(GameRule + GUmaFlag + GKishuFlag + GChouFlag, "3100");
  EXPECT_EQ(GKikanStart, "00000000");
  EXPECT_EQ(GKikanEnd, "00000000");
  EXPECT_EQ(GameCount, 0);
  EXPECT_EQ(TeamCount, 0);
}

TEST_F(InitialStateTest, PastTenYearsLinesAreCopiesOfTheirTemplates) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  TKakoPage& page = *MainForm->KakoPage;
  // Nine templates plus three copies of each, 9 * 3 = 27, makes 36. An extra control on the panel,
  // or copies made twice, breaks the sum.
  EXPECT_EQ(page.KKSeisekiPnl.Controls().size(), 9u + 27u);
  // The position in this array is also the first argument of LineLbl, so both must keep the same
  // order of templates.
  std::array<ui::TLabel*, 9> templates = page.Templates();
  for (int t = 0; t < 9; ++t) {
    const ui::TLabel& tmpl = *templates[static_cast<size_t>(t)];
    for (int line = 0; line < 3; ++line) {
      SCOPED_TRACE(tmpl.Name + " line " + std::to_string(line));
      const ui::TLabel* copy = page.LineLbl(t, line);
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->Parent(), &page.KKSeisekiPnl);
      EXPECT_FALSE(copy->Visible);
      EXPECT_FALSE(copy->AutoSize);
      EXPECT_EQ(copy->Font, tmpl.Font);
      EXPECT_EQ(copy->Left, tmpl.Left);
      EXPECT_EQ(copy->Width, tmpl.Width);
      EXPECT_EQ(copy->Height, tmpl.Height);
      EXPECT_EQ(copy->Top, tmpl.Top + 14 * line);
    }
  }
}

// Every visible control lies inside its parent's client area and overlaps
// none of its visible siblings, on every tab and page.
TEST_F(InitialStateTest, TabsAreLaidOutWithoutOverlap) {
  ASSERT_NO_FATAL_FAILURE(StartWith());
  // Declared before it gets its body because check and checkPages call each other. checkPages
  // holds it by reference, so it must not run before the assignment below.
  std::function<void(const ui::TControl&, int, int, const std::string&)> check;
  auto checkPages = [&](const ui::TPageControl& pages, const std::string& path) {
    // A TabHeight of 0 stands for the default height, taken as 21. The sheet's area is what
    // remains after the tabs and 8 pixels of border: a page control of 800x600 leaves 792x571.
    int tabHeight = pages.TabHeight > 0 ? pages.TabHeight : 21;
    // Sheets are handed over directly, without a look at their Visible flag, so pages that are not
    // in front are checked as well.
    for (int i = 0; i < pages.PageCount(); ++i)
      check(*pages.Pages(i), pages.Width - 8, pages.Height - tabHeight - 8, path + "/" + pages.Pages(i)->Name);
  };
  check = [&](const ui::TControl& parent, int width, int height, const std::string& path) {
    std::vector<const ui::TControl*> shown;
    for (const ui::TControl* c : parent.Controls()) {
      // A hidden or empty control is skipped together with all its children, as it is neither
      // recorded nor descended into.
      if (!c->Visible || c->Width <= 0 || c->Height <= 0) continue;
      std::string name = path + "/" + (c->Name.empty() ? std::string(c->KindName()) : c->Name);
      // Left and Top are relative to the parent, so the limits are the parent's own width and
      // height and no offsets need adding up on the way down.
      EXPECT_TRUE(c->Left >= 0 && c->Top >= 0 && c->Left + c->Width <= width && c->Top + c->Height <= height)
          << name << " at " << c->Left << "," << c->Top << " size " << c->Width << "x" << c->Height
          << " outside " << width << "x" << height;
      // Compares with the siblings already accepted, so each pair is looked at once.
      for (const ui::TControl* other : shown) {
        // A page image is the backdrop of the panels and labels over it.
        if (std::string_view(c->KindName()) == "TImage" || std::string_view(other->KindName()) == "TImage") continue;
        // Two rectangles are apart if one ends before the other begins in either direction.
        // Touching edges are allowed: a control at Left 100 beside one at Left 40 with Width 60
        // passes, since 100 >= 100.
        bool apart = c->Left >= other->Left + other->Width || other->Left >= c->Left + c->Width ||
                     c->Top >= other->Top + other->Height || other->Top >= c->Top + c->Height;
        EXPECT_TRUE(apart) << name << " overlaps " << (other->Name.empty() ? other->KindName() : other->Name);
      }
      shown.push_back(c);
      // A page control loses space to its tabs and border, so its sheets need the smaller area
      // worked out in checkPages. Other controls offer their full size to their children.
      if (auto* pages = dynamic_cast<const ui::TPageControl*>(c))
        checkPages(*pages, name);
      else
        check(*c, c->Width, c->Height, name);
    }
  };
  checkPages(MainForm->MainPage, "MainPage");
}

// Settings that the tabs show from the start, one program start per case.
struct SettingsCase {
  const char* name;
  // Passed to StartWith, so it runs before the save and its values reach the program through the
  // settings file.
  std::function<void()> set;
  // Runs after the start, when MainForm and its tabs exist.
  std::function<void()> check;
};
// A case prints as its name, so that the test's name stays the same from
// build to build.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to the fixture in a class of its own, so StartWith is shared while the plain
// tests above stay without parameters.
class InitialSettingsTest : public InitialStateTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(InitialSettingsTest, TabsShowTheSettings) {
  ASSERT_NO_FATAL_FAILURE(StartWith(GetParam().set));
  GetParam().check();
}

// The top left heading, which names what the rows are grouped by and so changes with the chosen
// breakdown.
std::string Header(const char* grid) { return Text(Get<ui::TStringGrid>(grid).Cells(0, 0)); }
std::string Caption(const char* label) { return Text(Get<ui::TLabel>(label).Caption); }

// The lambdas capture nothing and touch the globals only when called, so building this table
// before the tests run changes no setting.
const SettingsCase kSettingsCases[] = {
    {"BreakdownBySire", [] { ShuushiKoumoku = 3; },
     [] {
       // The u8 literals are UTF-8 already and must not go through Text, which would convert them
       // a second time.
       EXPECT_EQ(Header("ShuushiGrid"), Utf8(u8" 種牡馬名"));
       EXPECT_EQ(MainForm->ShuushiTab->IKoumokuBox.ItemIndex(), 3);
     }},
    {"BreakdownByBetType", [] { ShuushiKoumoku = 7; },
     [] { EXPECT_EQ(Header("ShuushiGrid"), Utf8(u8" 馬券の種類")); }},
    // A kind beyond the eight items (a hand-edited file) is taken as months.
    {"BreakdownOutOfRange", [] { ShuushiKoumoku = 12; },
     [] {
       EXPECT_EQ(Header("ShuushiGrid"), Utf8(u8" 月"));
       EXPECT_EQ(MainForm->ShuushiTab->IKoumokuBox.ItemIndex(), 0);
     }},
    {"UserComments", [] { YCommentMode = 1; }, [] { EXPECT_EQ(Caption("YKirikaeLbl"), Utf8(u8"コメント")); }},
    {"IndexColumns", [] { YCommentMode = 2; },
     [] { EXPECT_EQ(Caption("YKirikaeLbl"), Utf8(u8"先行指数 複勝ｵｯｽﾞ 馬体重")); }},
    {"TrainingFromKol", [] { ChoukyouSource = 2; },
     [] {
       // Both buttons of the pair are checked, since the default choice has to give way as the
       // other one is set.
       EXPECT_TRUE(Checked("ChoukyouKBtn"));
       EXPECT_FALSE(Checked("ChoukyouJBtn"));
     }},
    {"CountEveryTicket", [] { ShuukeiMark = 1; }, [] { EXPECT_TRUE(Checked("ShuukeiMarkChk")); }},
    {"SettingsTabOptions",
     [] {
       // Apart from IroUma, each value here moves a control off the default that the filter test
       // expects: -1 unticks VerUpChk, 2 and 1 pick the right-hand buttons, and the date of all
       // nines ticks ShubobaKoushinChk.
       IroUma = 1;
       VerCheckSkipNo = -1;
       JikkyouWaku1Side = 2;
       JikkyouKoteiSide = 1;
       ShubobaIndexFrom = "99999999";
     },
     [] {
       EXPECT_TRUE(Checked("IroUmaChk"));
       EXPECT_FALSE(Checked("IroKishuChk"));
       EXPECT_FALSE(Checked("VerUpChk"));
       EXPECT_TRUE(Checked("TateMigiBtn"));
       EXPECT_FALSE(Checked("TateAutoBtn"));
       EXPECT_TRUE(Checked("JKKoteiMigiBtn"));
       EXPECT_FALSE(Checked("JKKoteiHidariBtn"));
       EXPECT_TRUE(Checked("ShubobaKoushinChk"));
     }},
    {"LeftSideOfTheLivePanel", [] { JikkyouWaku1Side = 1; }, [] { EXPECT_TRUE(Checked("TateHidariBtn")); }},
};

// The case's name becomes the end of the test's name, as in
// Settings/InitialSettingsTest.TabsShowTheSettings/UserComments. GoogleTest therefore needs the
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, InitialSettingsTest, ::testing::ValuesIn(kSettingsCases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

}  // namespace
