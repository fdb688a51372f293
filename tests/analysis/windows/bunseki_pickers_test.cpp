// The analysis panels' pickers, clears and copy on the started program: a
// pick through the search dialog (answered here) sets the panel's code and
// shows the name; a cancelled one removes the condition; each row's clear and
// the two "全クリア" put their controls back to neutral; the lower panel's
// copy makes it, control by control, what the upper panel is.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/windows/bunseki_pickers.h"
#include "analysis/bunseki_state.h"
#include "analysis/windows/bunseki_tab.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "explorers/windows/entry.h"
#include "store/layouts_master.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"

namespace tavrin {
namespace {

// What the search dialog was asked to look like, and what it kind searched.
struct Asked {
  std::string dialog, caption, hint;
  int hintLeft = -1, hintShift = 0;
  // Stays -1 for the jockey and trainer dialogs, which take no kubun; only the breeding horse
  // dialog passes one.
  int kubun = -1;
};

// Starts the program with a fixed clock, one jockey and one trainer on file, and fakes for the
// search, range and date dialogs. Handlers then run as they would for a user, while the test
// decides beforehand what each dialog gives back.
class BunsekiPickerTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The time is fixed before UpdateNowStamp, which has to see the new clock. The records below
    // are filed under the same year, 2026.
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    ut::Select(MainForm->MainPage, MainForm->BunsekiSht);
    RecordBuilder katsu = test_jockeys::Jockey("01001", "勝　航");
    // The short name is set apart from the full one given above, so a test can tell which of the
    // two an edit shows.
    katsu.SetZen(KS::KisyuRyakusyo, "勝航");
    test_jockeys::FileJockeys("2026", {katsu.Build()});
    RecordBuilder umezawa = test_trainers::Trainer("01001", "梅沢　和雄");
    umezawa.SetZen(CH::ChokyosiRyakusyo, "梅沢和");
    test_trainers::FileTrainers("2026", {umezawa.Build()});
    picks.clear();
    asked.clear();
    // One closure serves the three search dialogs. Each hook takes its own copy, so the copies
    // outlive SetUp, and they share the fixture's queue and log through the captured pointer. A
    // caption or hint that is not set is logged as an empty string.
    auto answer = [this](const char* dialog, const SearchDialogLook& look, int kubun) {
      asked.push_back({dialog, look.Caption.value_or(""), look.Hint.value_or(""), look.HintLeft, look.HintShift,
                       kubun});
      // The request has been logged by now. An empty queue throws, because there is no pick that
      // could be handed back without passing for a user's choice or a cancelled dialog.
      if (picks.empty()) throw std::runtime_error("a search dialog was not expected");
      std::optional<SearchPick> pick = picks.front();
      picks.pop_front();
      return pick;
    };
    ExplorersEntry.PickKishu = [answer](const SearchDialogLook& look) { return answer("kishu", look, -1); };
    ExplorersEntry.PickChou = [answer](const SearchDialogLook& look) { return answer("chou", look, -1); };
    ExplorersEntry.PickShuboba = [answer](const SearchDialogLook& look, std::uint8_t kubun) {
      return answer("shuboba", look, kubun);
    };
    BunsekiDialogs.ShowOmosaForm = [this](const std::string&, const std::string&, ui::TControl&) {
      return rangeAnswer;
    };
    BunsekiDialogs.ShowHidukeForm = [](ui::TControl&) { return std::optional<BHidukeItems>({"2010年", "５月", "１日"}); };
  }
  void TearDown() override {
    // The range fake points at this fixture, so it is taken out before the base ends the program.
    BunsekiDialogs = {};
    StartedProgramTest::TearDown();
  }

  static TBunsekiPanel& Panel(int panel) { return MainForm->BunsekiTab->Panel(panel); }
  static ui::TComboBox& Box(const std::string& name, int panel = 1) {
    ui::TComboBox* combo = MainForm->Find<ui::TComboBox>(panel == 2 ? name + "2" : name);
    if (!combo) throw std::runtime_error("no combo " + name);
    return *combo;
  }
  // A user's pick of the item with that text.
  static void Pick(const std::string& box, const char* item, int panel = 1) {
    ui::TComboBox& combo = Box(box, panel);
    // The text has to match an item exactly, so the custom item can be picked by its label only
    // while no range has replaced that label. A failed ASSERT leaves Pick but not the test that
    // called it.
    const int index = combo.Items.IndexOf(item);
    ASSERT_GE(index, 0) << box << " has no item " << std::string(item);
    ut::Select(combo, index);
  }
  // The name is a filler that must not show up: the handler has to look the person up by code and
  // display the short name on file.
  static SearchPick Person(const std::string& code) { return {"名前", code, ""}; }

 public:
  // The answers of the search dialogs and the range dialog, in order.
  std::deque<std::optional<SearchPick>> picks;
  std::vector<Asked> asked;
  // Unlike the picks this answer is not used up: each range dialog gets it until a test sets
  // another, and SetUp does not reset it. Empty, it stands for a closed dialog.
  std::optional<std::pair<std::string, std::string>> rangeAnswer;
};

// Each case clicks the same button twice, first with a pick and then with the dialog closed. A
// jockey without a record keeps his code and colour but shows （不明）. A breeding horse shows the
// name from the pick, without the full-width spaces that pad it. The item in BKettouBox decides
// what is searched: 父馬 asks with kubun 1, 母馬 with 2 and 母父 with 0 for both kinds.
TEST_F(BunsekiPickerTest, APickSetsTheConditionAndShowsTheName) {
  struct Case {
    const char* name;
    int panel;
    const char* kettouItem;  // BKettouBox's item first; null: left as it is
    std::function<ui::TButton&(TBunsekiPanel&)> button;
    std::optional<SearchPick> pick;
    Asked ask;
    std::function<std::string(int panel)> code;
    std::function<ui::TEdit&(TBunsekiPanel&)> edit;
    const char* shown;
    std::function<ui::TComboBox*(TBunsekiPanel&)> combo;
  };
  const auto kishuEdit = [](TBunsekiPanel& p) -> ui::TEdit& { return p.BKishuEdit; };
  const auto kettouEdit = [](TBunsekiPanel& p) -> ui::TEdit& { return p.BKettouEdit; };
  const auto kishuBox = [](TBunsekiPanel& p) { return &p.BKishuBox; };
  const auto kettouBox = [](TBunsekiPanel& p) { return &p.BKettouBox; };
  const auto none = [](TBunsekiPanel&) -> ui::TComboBox* { return nullptr; };
  const Case cases[] = {
      {"a jockey by his short name", 1, nullptr, [](TBunsekiPanel& p) -> ui::TButton& { return p.BKishuBtn; },
       Person("01001"), {"kishu", "騎手を選択", "騎手を選択できます。", -1, 12},
       [](int p) { return BKishuCode[p]; }, kishuEdit, "勝航", kishuBox},
      {"a jockey without a record", 2, nullptr, [](TBunsekiPanel& p) -> ui::TButton& { return p.BKishuBtn; },
       Person("09999"), {"kishu", "騎手を選択", "騎手を選択できます。", -1, 12},
       [](int p) { return BKishuCode[p]; }, kishuEdit, "（不明）", kishuBox},
      {"a trainer", 1, nullptr, [](TBunsekiPanel& p) -> ui::TButton& { return p.BChouBtn; }, Person("01001"),
       {"chou", "調教師を選択", "調教師を選択できます。", 122, 0}, [](int p) { return BChouCode[p]; },
       [](TBunsekiPanel& p) -> ui::TEdit& { return p.BChouEdit; }, "梅沢和", none},
      {"the previous run's jockey", 2, nullptr, [](TBunsekiPanel& p) -> ui::TButton& { return p.BZKishuBtn; },
       Person("01001"), {"kishu", "前走騎手を選択", "騎手を選択できます。", -1, 12},
       [](int p) { return BZKishuCode[p]; }, [](TBunsekiPanel& p) -> ui::TEdit& { return p.BZKishuEdit; }, "勝航",
       none},
      {"a sire", 1, "父馬", [](TBunsekiPanel& p) -> ui::TButton& { return p.BKettouBtn; },
       SearchPick{"サンデーストリーム　　　　　　　　　", "1000000001", ""},
       {"shuboba", "種牡馬を選択", "リストを２回クリックすると種牡馬を選択できます。", -1, -7, 1},
       [](int p) { return BKettouCode[p]; }, kettouEdit, "サンデーストリーム", kettouBox},
      {"a broodmare", 1, "母馬", [](TBunsekiPanel& p) -> ui::TButton& { return p.BKettouBtn; },
       SearchPick{"ダンスカーニバル　　　　　　　　　　", "2000000002", ""},
       {"shuboba", "繁殖牝馬を選択", "リストを２回クリックすると繁殖牝馬を選択できます。", -1, -19, 2},
       [](int p) { return BKettouCode[p]; }, kettouEdit, "ダンスカーニバル", kettouBox},
      {"a dam's sire searches both kinds", 2, "母父", [](TBunsekiPanel& p) -> ui::TButton& { return p.BKettouBtn; },
       SearchPick{"ノーザンクロウズ　　　　　　　　　　", "1000000003", ""},
       {"shuboba", "繁殖馬を選択", "リストを２回クリックすると繁殖馬を選択できます。", -1, -7, 0},
       [](int p) { return BKettouCode[p]; }, kettouEdit, "ノーザンクロウズ", kettouBox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TBunsekiPanel& p = Panel(c.panel);
    // This has to come before the click, since the caption, hint and kubun of the breeding horse
    // dialog are taken from the item shown at that moment.
    if (c.kettouItem) Pick("BKettouBox", c.kettouItem, c.panel);
    picks = {c.pick};
    asked.clear();
    ut::Click(c.button(p));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dialog, c.ask.dialog);
    EXPECT_EQ(asked[0].caption, c.ask.caption);
    EXPECT_EQ(asked[0].hint, c.ask.hint);
    EXPECT_EQ(asked[0].hintLeft, c.ask.hintLeft);
    EXPECT_EQ(asked[0].hintShift, c.ask.hintShift);
    EXPECT_EQ(asked[0].kubun, c.ask.kubun);
    // A breeding horse's code has ten characters and a person's has five. The codes in the cases
    // already have these lengths, so the whole code is compared.
    EXPECT_EQ(c.code(c.panel), c.pick->Code.substr(0, c.ask.dialog == "shuboba" ? 10 : 5));
    EXPECT_EQ(c.edit(p).Text(), c.shown);
    EXPECT_EQ(c.edit(p).Color, kBSetColor);
    // The trainer and the previous jockey have no combo that takes the colour along with the edit;
    // their cases return null here.
    if (ui::TComboBox* combo = c.combo(p)) {
      EXPECT_EQ(combo->Color, kBSetColor);
    }
    EXPECT_EQ(DialogResult, 1);

    // The dialog closed without a pick removes the condition.
    picks = {std::nullopt};
    ut::Click(c.button(p));
    EXPECT_EQ(c.code(c.panel), "");
    EXPECT_EQ(c.edit(p).Color, kBNeutralColor);
    if (ui::TComboBox* combo = c.combo(p)) {
      EXPECT_EQ(combo->Color, kBNeutralColor);
    }
    EXPECT_EQ(DialogResult, 2);
    // Holds only because each earlier case ended by removing its own condition, so the panel not
    // in use has no picks left from before.
    EXPECT_EQ(Panel(3 - c.panel).ReadJouken().Picks, BunsekiPicks{});
  }
  EXPECT_EQ(Panel(1).BKishuEdit.Text(), "（全騎手）");
  EXPECT_EQ(Panel(1).BChouEdit.Text(), "（全調教師）");
  EXPECT_EQ(Panel(1).BKettouEdit.Text(), "（全種牡馬・繁殖牝馬）");
  // Another place in the pedigree keeps the picked breeding horse.
  picks = {SearchPick{"サンデーストリーム", "1000000001", ""}};
  // Only the place in the pedigree changes after this pick. The code and the set colour must
  // survive it, and the record must carry the new item's index, 4.
  ut::Click(Panel(1).BKettouBtn);
  Pick("BKettouBox", "父３代");
  EXPECT_EQ(BKettouCode[1], "1000000001");
  EXPECT_EQ(Panel(1).BKettouBox.Color, kBSetColor);
  EXPECT_EQ(Panel(1).ReadJouken().Kettou, 4);
}

// One row's controls: what a user sets there, and what its clear puts back.
struct RowControl {
  const char* box;
  const char* dirty;  // an item to pick
  const char* reset;  // the item shown after the clear
};

// The group number is also the number of the row's clear button, 1 for BClearBtn1 up to 7 for
// BClearBtn7.
struct GroupCase {
  int group;
  std::vector<RowControl> controls;
};

// The order within a row matters when the dirty items are picked. Racecourse and course come
// before the distances because they rebuild those lists; 1600m and 2100m both exist for 東京 dirt. A
// lower bound comes before its upper one, as the lower pick may move the upper, which is then set
// by hand.
const std::vector<GroupCase>& Groups() {
  static const std::vector<GroupCase> groups = {
      {1,
       {{"BKeibajouBox", "東京", "全ての"}, {"BCourseBox", "ダ", "平"}, {"BKyoriBoxA", "1600m", "全ての"},
        {"BKyoriBoxB", "2100m", "全ての"}, {"BMawariBox", "外回", "全て"}, {"BBabaBox", "重", "全て"},
        {"BBareiBox", "３歳", "全性齢"}, {"BClassBox", "Ｇ１", "全ての"}}},
      {2,
       {{"BPaceBox", "Ｓ", "全ての"}, {"BTousuuBoxA", "８頭", "全て"}, {"BTousuuBoxB", "16頭", "全て"},
        {"BKisetsuBox", "冬(12-2月)", "全て"}, {"BShoubudoBox", "Ａ", "全て"}}},
      {3,
       {{"BUSeibetsuBox", "牝馬", "全性"}, {"BUBareiBox", "３歳", "全齢"}, {"BKinryouBoxA", "－２㌔", "全て"},
        {"BKinryouBoxB", "＋２㌔", "全て"}, {"BTaijuuBoxA", "－４㌔", "全て"}, {"BTaijuuBoxB", "＋４㌔", "全て"},
        {"BNalYosouBox", "◎", "全"}, {"BNinYosouBox", "○", "全"}}},
      {4,
       {{"BUmabanBoxA", "３", "全"}, {"BUmabanBoxB", "８", "全"}, {"BNinkiBoxA", "１", "全"},
        {"BNinkiBoxB", "３", "全"}, {"BOddsBoxA", "2.0倍", "全て"}, {"BOddsBoxB", "9.9倍", "全て"},
        {"BRotationBoxA", "中２週", "全て"}, {"BRotationBoxB", "３ヶ月", "全て"}}},
      {5, {{"BKyakuBox", "逃げ", "全脚質"}, {"BKishuBox", "へ乗替", "が騎乗"}, {"BKettouBox", "母父", "父馬"}}},
      {6,
       {{"BZChakuBoxA", "１着", "全着"}, {"BZChakuBoxB", "３着", "全着"}, {"BZNinkiBoxA", "２", "全"},
        {"BZNinkiBoxB", "５", "全"}, {"BZKyakuBox", "差し", "全脚質"}}},
      {7,
       {{"BZCourseBox", "芝", "全"}, {"BZKyoriBoxA", "1600m", "全ての"}, {"BZKyoriBoxB", "2000m", "全ての"},
        {"BZBabaBox", "良", "全て"}, {"BZBareiBox", "２歳", "全性齢"}, {"BZClassBox", "新馬", "全ての"}}},
  };
  return groups;
}

TEST_F(BunsekiPickerTest, EachRowClearPutsItsRowBackAndNoOtherRow) {
  for (int panel : {1, 2}) {
    TBunsekiPanel& p = Panel(panel);
    for (const GroupCase& g : Groups()) {
      SCOPED_TRACE("group " + std::to_string(g.group) + ", panel " + std::to_string(panel));
      // All rows are set again in each round, because the round before cleared one of them. Only
      // then can the checks tell the row that was cleared from those that must stay as they are.
      for (const GroupCase& all : Groups())
        for (const RowControl& c : all.controls) Pick(c.box, c.dirty, panel);
      // The answers are used in the order of the clicks on the next line: jockey, trainer,
      // breeding horse, previous jockey. A changed button order would hand the horse's
      // ten-character code to a person's condition.
      picks = {Person("01001"), Person("01001"), SearchPick{"ウマ", "1000000001", ""}, Person("01001")};
      for (ui::TButton* b : {&p.BKishuBtn, &p.BChouBtn, &p.BKettouBtn, &p.BZKishuBtn}) ut::Click(*b);
      ut::EnterText(p.BRaceNameEdit, "記念");
      Pick("BYearBox", "昨年末", panel);
      Pick("BSubBox", "脚質別", panel);
      // Set just before the click, so that the check after it shows what the clear itself leaves
      // behind.
      UIReady = true;

      ui::TButton* clears[] = {&p.BClearBtn1, &p.BClearBtn2, &p.BClearBtn3, &p.BClearBtn4,
                               &p.BClearBtn5, &p.BClearBtn6, &p.BClearBtn7};
      ut::Click(*clears[g.group - 1]);
      EXPECT_TRUE(UIReady);
      for (const GroupCase& other : Groups()) {
        for (const RowControl& c : other.controls) {
          const ui::TComboBox& combo = Box(c.box, panel);
          const bool cleared = other.group == g.group;
          // One pass covers both halves of the rule: a control of the cleared row shows its reset
          // item, and a control of another row still shows the item picked for it. The colour is
          // checked only for the cleared row.
          EXPECT_EQ(combo.Text(), std::string(cleared ? c.reset : c.dirty)) << c.box;
          if (cleared) {
            EXPECT_EQ(combo.Color, kBNeutralColor) << c.box;
          }
        }
      }
      // The conditions held outside the combos belong to rows too: the race name to row 2, the
      // jockey, trainer and breeding horse to row 5, and the previous jockey to row 6. Each is
      // empty after its own row's clear and filled after the others.
      EXPECT_EQ(p.BRaceNameEdit.Text().empty(), g.group == 2);
      EXPECT_EQ(BKishuCode[panel].empty(), g.group == 5);
      EXPECT_EQ(BChouCode[panel].empty(), g.group == 5);
      EXPECT_EQ(BKettouCode[panel].empty(), g.group == 5);
      EXPECT_EQ(BZKishuCode[panel].empty(), g.group == 6);
      if (g.group == 5) {
        EXPECT_EQ(p.BKishuEdit.Text(), "（全騎手）");
        EXPECT_EQ(p.BKishuEdit.Color, kBNeutralColor);
        EXPECT_EQ(p.BKettouEdit.Text(), "（全種牡馬・繁殖牝馬）");
        EXPECT_EQ(p.BKettouBox.Color, kBNeutralColor);
      }
      // The year window and the sub-analysis stay.
      EXPECT_EQ(Box("BYearBox", panel).Text(), "昨年末");
      EXPECT_EQ(Box("BSubBox", panel).Text(), "脚質別");
    }
  }
}

TEST_F(BunsekiPickerTest, RowClearOnDirtAtTokyoRebuildsTheDistancesOfAllRacecourses) {
  Pick("BKeibajouBox", "東京");
  Pick("BCourseBox", "ダ");
  Pick("BKyoriBoxA", "1600m");
  // With racecourse and course both back on neutral, the short list for 東京 dirt no longer fits.
  // The clear has to bring back the full list of 22 in both distance combos, not just move them to
  // 全ての.
  ut::Click(Panel(1).BClearBtn1);
  EXPECT_EQ(Box("BKyoriBoxA").Items.Count(), 22);
  EXPECT_EQ(Box("BKyoriBoxB").Items.Items(), Box("BKyoriBoxA").Items.Items());
  EXPECT_EQ(Box("BKyoriBoxA").Text(), "全ての");
  EXPECT_EQ(Box("BKyoriBoxB").Text(), "全ての");
}

TEST_F(BunsekiPickerTest, AllClearsOfTheRaceAndHorseBoxes) {
  for (const GroupCase& g : Groups())
    for (const RowControl& c : g.controls) Pick(c.box, c.dirty);
  Pick("BYearBox", "昨年末");
  Pick("BDaysBox", "５年前の始め");
  Pick("BSubBox", "枠順別");
  UIReady = true;
  // The first button takes rows 1 and 2 only, so the checks after it expect the other rows to keep
  // their picks. The second button takes rows 3 to 7, after which all the rows are neutral.
  ut::Click(Panel(1).BRAllClearBtn);
  EXPECT_TRUE(UIReady);
  for (const GroupCase& g : Groups())
    for (const RowControl& c : g.controls) EXPECT_EQ(Box(c.box).Text(), std::string(g.group <= 2 ? c.reset : c.dirty)) << c.box;
  ut::Click(Panel(1).BUAllClearBtn);
  for (const GroupCase& g : Groups())
    for (const RowControl& c : g.controls) EXPECT_EQ(Box(c.box).Text(), std::string(c.reset)) << c.box;
  EXPECT_EQ(Box("BYearBox").Text(), "昨年末");
  EXPECT_EQ(Box("BDaysBox").Text(), "５年前の始め");
  EXPECT_EQ(Box("BSubBox").Text(), "枠順別");
  // BSubBox still names a sub-analysis after both clears, so the combo that depends on it must
  // stay enabled as well.
  EXPECT_TRUE(Box("BSubChakuBox").Enabled);
  EXPECT_EQ(Panel(1).ReadJouken().Year, 1);
}

// A clear moves the combo to 全て and nothing more: the last item goes on reading "2.5倍", and the
// bounds stay stored as 25 and 80. This differs from a user opening the list, which also puts the
// label back.
TEST_F(BunsekiPickerTest, ACustomRangeClearedKeepsItsLabelAndBounds) {
  rangeAnswer = std::make_pair("2.5", "8");
  Pick("BOddsBoxA", "［任意］");
  ut::Click(Panel(1).BClearBtn4);
  EXPECT_EQ(Box("BOddsBoxA").Text(), "全て");
  EXPECT_EQ(Box("BOddsBoxA").Items[Box("BOddsBoxA").Items.Count() - 1], "2.5倍");
  EXPECT_EQ(BOddsLow[1], 25);
  EXPECT_EQ(BOddsHigh[1], 80);
}

TEST_F(BunsekiPickerTest, TheCopyMakesTheLowerPanelWhatTheUpperOneIs) {
  struct Case {
    const char* name;
    std::function<void(BunsekiPickerTest&)> upper;  // the upper panel set by the user
    std::function<void(BunsekiPickerTest&)> lower;  // the lower panel before the copy
  };
  const Case cases[] = {
      {"the panels as they start", [](BunsekiPickerTest&) {}, [](BunsekiPickerTest&) {}},
      {"every row set, a custom odds range, a date and a bloodline",
       [](BunsekiPickerTest& t) {
         // Picks every row's item first, then replaces some of them. Both range picks need their
         // own answer, so rangeAnswer is changed between them: the odds get both bounds, the
         // carried weight only a lower one.
         for (const GroupCase& g : Groups())
           for (const RowControl& c : g.controls) Pick(c.box, c.dirty);
         Pick("BKettouBox", "母馬");
         t.rangeAnswer = std::make_pair("2.5", "8");
         Pick("BOddsBoxA", "［任意］");
         t.rangeAnswer = std::make_pair("54", "");
         Pick("BKinryouBoxA", "［任意］");
         ut::EnterText(Panel(1).BRaceNameEdit, "記念");
         // The last code has no record on file, so the copy also has to carry over an edit that
         // reads （不明）.
         t.picks = {Person("01001"), Person("01001"), SearchPick{"ウマ", "2000000001", ""}, Person("09999")};
         for (ui::TButton* b : {&Panel(1).BKishuBtn, &Panel(1).BChouBtn, &Panel(1).BKettouBtn, &Panel(1).BZKishuBtn})
           ut::Click(*b);
         Pick("BYearBox", "[日付を入力]");
         Pick("BDaysBox", "３年前の始め");
         Pick("BSubBox", "枠順別");
         Pick("BSubChakuBox", "３着");
       },
       [](BunsekiPickerTest&) {}},
      {"a lower panel's own picks give way to none",
       [](BunsekiPickerTest&) {},
       [](BunsekiPickerTest& t) {
         // The lower panel starts out with more than the upper one here. Copying has to remove its
         // codes, take the range labels off its lists and disable BSubChakuBox again, not only
         // bring over what is set above.
         t.picks = {Person("01001"), SearchPick{"ウマ", "1000000001", ""}};
         ut::Click(Panel(2).BKishuBtn);
         ut::Click(Panel(2).BKettouBtn);
         Pick("BKeibajouBox", "中山", 2);
         Pick("BSubBox", "脚質別", 2);
         t.rangeAnswer = std::make_pair("480", "500");
         Pick("BTaijuuBoxA", "[任意]", 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.upper(*this);
    c.lower(*this);
    TBunsekiPanel &upper = Panel(1), &lower = Panel(2);
    // The report and the race list are results, not conditions. They are filled before the copy so
    // that the checks at the end can show it left them alone.
    lower.BKekkaMemo.Lines.Add("前の分析結果");
    lower.BRaceLst.Items.Add("前のレース");
    // Taken before the click, so it serves for both comparisons: with the lower panel after the
    // copy, and with the upper panel, which must not have changed.
    const BunsekiJouken before = upper.ReadJouken();
    UIReady = true;
    ut::Click(MainForm->BunsekiTab->DoujouBtn);
    EXPECT_TRUE(UIReady);
    EXPECT_FALSE(BSelectSkip);

    // Control by control: items, item shown, colour, enabled.
    const auto& from = upper.Conditions();
    const auto& to = lower.Conditions();
    // The loop below pairs the two lists by position and indexes both with one counter, so unequal
    // lengths have to end the test here.
    ASSERT_EQ(from.size(), to.size());
    for (size_t i = 0; i < from.size(); ++i) {
      const ui::TComboBox &a = *from[i].combo, &b = *to[i].combo;
      SCOPED_TRACE(a.Name);
      // The items are compared as well as the index, because a range or an entered date is kept in
      // an item's label, and the distance lists depend on the racecourse and course. The same
      // index over different items would be another condition.
      EXPECT_EQ(b.Items.Items(), a.Items.Items());
      EXPECT_EQ(b.ItemIndex(), a.ItemIndex());
      EXPECT_EQ(b.Color, a.Color);
      EXPECT_EQ(b.Enabled, a.Enabled);
    }
    // Pointers to members name each edit once and reach it on either panel, so both sides of a
    // comparison are sure to be the same control.
    for (auto edit : {&TBunsekiPanel::BRaceNameEdit, &TBunsekiPanel::BKishuEdit, &TBunsekiPanel::BChouEdit,
                      &TBunsekiPanel::BKettouEdit, &TBunsekiPanel::BZKishuEdit}) {
      EXPECT_EQ((lower.*edit).Text(), (upper.*edit).Text()) << (upper.*edit).Name;
      EXPECT_EQ((lower.*edit).Color, (upper.*edit).Color) << (upper.*edit).Name;
    }
    // The condition records agree but for the panel; the upper panel is as
    // it was; the lower report and race list stay.
    BunsekiJouken copied = lower.ReadJouken();
    // The panel number is the one field that has to differ, so it is set to the upper panel's
    // before the records are compared as a whole.
    copied.Panel = 1;
    EXPECT_EQ(copied, before);
    EXPECT_EQ(upper.ReadJouken(), before);
    EXPECT_EQ(lower.BKekkaMemo.Lines.Text(), "前の分析結果\r\n");
    EXPECT_EQ(lower.BRaceLst.Items.Count(), 1);
  }
  // The second case's date and range, as the lower panel shows them.
  TearDown();
  SetUp();
  rangeAnswer = std::make_pair("2.5", "8");
  Pick("BOddsBoxA", "［任意］");
  Pick("BYearBox", "[日付を入力]");
  ut::Click(MainForm->BunsekiTab->DoujouBtn);
  EXPECT_EQ(Box("BYearBox", 2).Text(), "2010/05/01");
  EXPECT_EQ(BHidukeDate[2], "20100501");
  EXPECT_EQ(Box("BOddsBoxA", 2).Text(), "2.5倍");
  EXPECT_EQ(Box("BOddsBoxB", 2).Text(), "8倍");
  EXPECT_EQ(Box("BOddsBoxA", 2).Color, kBSetColor);
  EXPECT_EQ(Box("BOddsBoxB", 2).Color, kBSetColor);
  EXPECT_EQ(BOddsLow[2], 25);
  EXPECT_EQ(BOddsHigh[2], 80);
}

}  // namespace
}  // namespace tavrin
