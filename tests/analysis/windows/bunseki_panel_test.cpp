// The analysis tab's condition panels on the started program: what a
// sequence of user picks leaves in the combos (the item shown and its
// colour) and in the panel globals. A pick runs a combo's select and its
// close-up, both bound to one handler, as the desktop delivers them; the
// range and date dialogs answer from a queue.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/windows/analysis_tab.h"
#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/bunseki_items.h"
#include "analysis/windows/bunseki_panel_events.h"
#include "analysis/windows/bunseki_range.h"
#include "analysis/bunseki_state.h"
#include "analysis/windows/bunseki_tab.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"
#include "ui/text_layout.h"

namespace tavrin {
namespace {

// Shift-JIS text as UTF-8, so that a failure reads.
std::string U(std::string_view sjis) { return sys::SjisToUtf8(sjis); }

// The first three values index the colour table in Expect, so their order has to match it: kWhite
// is kBNeutralColor, kPink is kBSetColor and kPale is kBDroppedColor. kAnyColour stands after them
// and turns the colour check off.
enum Colour { kWhite, kPink, kPale, kAnyColour };

// One user action on a panel's combo (its panel-1 name): a pick of the item
// with that text, or, with no item, opening its list and closing it again.
struct Step {
  const char* box;
  const char* item = nullptr;
};

// What a combo shows afterwards.
struct Shown {
  const char* box;
  const char* item;
  Colour colour = kAnyColour;
};

using RangeAnswer = std::optional<std::pair<std::string, std::string>>;

// Starts the program, brings the analysis tab to the front and puts fakes in place of the range
// and date dialogs. Each fake logs its call and then takes the front answer of its queue, so a
// test can check which dialogs came up as well as what their answers led to.
class BunsekiPanelTest : public StartedProgramTest {
 protected:
  // The base set-up has to come first, since the lines after it use MainForm. The queues and logs
  // are cleared because several tests call TearDown and SetUp again on this same object between
  // cases, and leftovers of one case would otherwise answer the dialogs of the next.
  void SetUp() override {
    StartedProgramTest::SetUp();
    ut::Select(MainForm->MainPage, MainForm->BunsekiSht);
    rangeAnswers.clear();
    rangeCaptions.clear();
    dateAnswers.clear();
    dateDialogs.clear();
    BunsekiDialogs.ShowOmosaForm = [this](const std::string& caption, const std::string& unit, ui::TControl& under) {
      // A log entry is caption, unit, "@" and the name of the control the dialog stands under, for
      // example "単勝オッズの入力" + "倍" + "@" + "BOddsBoxA". It is written before the queue is looked at,
      // so an unexpected dialog is in the log too.
      rangeCaptions.push_back(caption + unit + "@" + under.Name);
      // Calling front() on an empty deque is undefined, so this case returns early. The failure is
      // recorded without throwing, and the handler gets the same empty answer as from a closed
      // dialog and can run to its end.
      if (rangeAnswers.empty()) {
        ADD_FAILURE() << "the range dialog was not expected";
        return RangeAnswer();
      }
      RangeAnswer answer = rangeAnswers.front();
      rangeAnswers.pop_front();
      return answer;
    };
    BunsekiDialogs.ShowHidukeForm = [this](ui::TControl& under) {
      dateDialogs.push_back(under.Name);
      if (dateAnswers.empty()) {
        ADD_FAILURE() << "the date dialog was not expected";
        return std::optional<BHidukeItems>();
      }
      std::optional<BHidukeItems> answer = dateAnswers.front();
      dateAnswers.pop_front();
      return answer;
    };
  }
  // The fakes hold a pointer to this fixture, so they are dropped before the base ends the
  // program.
  void TearDown() override {
    BunsekiDialogs = {};
    StartedProgramTest::TearDown();
  }

  static TBunsekiPanel& Panel(int panel) { return MainForm->BunsekiTab->Panel(panel); }
  static std::string Name(const char* box, int panel) {
    std::string name = box;
    if (panel == 2) name += "2";
    return name;
  }
  // Looks the combo up by its panel-1 name and adds the "2" for panel 2. A name that finds nothing
  // throws, so a misspelt step ends the test with the name in the message instead of following a
  // null pointer.
  static ui::TComboBox& Box(const char* box, int panel = 1) {
    ui::TComboBox* combo = MainForm->Find<ui::TComboBox>(Name(box, panel));
    if (!combo) throw std::runtime_error(std::string("no combo ") + box);
    return *combo;
  }

  // Plays the steps in order on one panel. The ASSERT inside returns from Run only: after a
  // missing item the remaining steps are skipped, but the caller goes on to its own checks, which
  // may then fail as well.
  static void Run(const std::vector<Step>& steps, int panel) {
    for (const Step& s : steps) {
      ui::TComboBox& combo = Box(s.box, panel);
      // Opening and closing without a choice runs the drop-down and close-up handlers but no
      // select. A combo need not have either handler, so each is tested before it is called.
      if (!s.item) {
        if (combo.OnDropDown) combo.OnDropDown();
        if (combo.OnCloseUp) combo.OnCloseUp();
        continue;
      }
      // The item is found by its exact text. Only kBCustomItem has the fallback to the last item
      // below; other text that is not in the list fails the step.
      int index = combo.Items.IndexOf(s.item);
      // A custom item that shows a range reads "［任意］" once its list opens.
      if (index < 0 && std::string(s.item) == kBCustomItem) index = combo.Items.Count() - 1;
      ASSERT_GE(index, 0) << s.box << " has no item " << U(s.item);
      ut::Select(combo, index);
    }
  }

  // Both texts are turned into UTF-8 before the comparison, so that a failure prints readable
  // Japanese rather than Shift-JIS bytes.
  static void Expect(const std::vector<Shown>& shown, int panel) {
    for (const Shown& s : shown) {
      const ui::TComboBox& combo = Box(s.box, panel);
      EXPECT_EQ(U(combo.Text()), U(s.item)) << s.box;
      const ui::TColor colours[] = {kBNeutralColor, kBSetColor, kBDroppedColor};
      // kAnyColour would index one past the end of the three-entry table, so this test guards the
      // access as well as skipping the check.
      if (s.colour != kAnyColour) {
        EXPECT_EQ(combo.Color, colours[s.colour]) << s.box << " " << U(s.item);
      }
    }
  }

  // The front entry answers the next range dialog. An empty optional stands for a dialog closed
  // without an answer, and an empty string inside the pair for a bound left open.
  std::deque<RangeAnswer> rangeAnswers;
  std::vector<std::string> rangeCaptions;
  std::deque<std::optional<BHidukeItems>> dateAnswers;
  std::vector<std::string> dateDialogs;
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<Shown> shown;
};

// Runs each case on a fresh panel 1 and a fresh panel 2; the other panel
// keeps its start-up state.
class PanelSequences : public BunsekiPanelTest {
 protected:
  // Runs the full list of cases on panel 1 and then on panel 2. In each round 3 - panel names the
  // other one: 3 - 1 = 2 and 3 - 2 = 1.
  void RunCases(const std::vector<SequenceCase>& cases) {
    for (int panel : {1, 2}) {
      for (const SequenceCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", panel " + std::to_string(panel));
        // The test framework has already called SetUp once before the first case, so each round
        // first ends the running program and then starts a new one. The last one started is ended
        // by the framework's own TearDown.
        TearDown();
        SetUp();
        Run(c.steps, panel);
        Expect(c.shown, panel);
        EXPECT_FALSE(BSelectSkip);
        // The picks are compared on their own first, so a code or bound that leaked into the other
        // panel shows up apart from the rest. The whole record follows, against a default one that
        // needs its Panel set because ReadJouken fills in the number of the panel it reads.
        EXPECT_EQ(Panel(3 - panel).ReadJouken().Picks, BunsekiPicks{});
        BunsekiJouken untouched;
        untouched.Panel = 3 - panel;
        EXPECT_EQ(Panel(3 - panel).ReadJouken(), untouched);
      }
    }
  }
};

// White means that a combo stands on its own neutral item, and that item differs between combos: 平
// sets no condition for the course, yet turns the previous course pink, because that one is
// neutral on 全. BKishuBox needs more than its item: へ乗替 leaves it white as long as no jockey has
// been picked.
TEST_F(PanelSequences, ColoursFollowTheNeutralItemOfEachCombo) {
  RunCases({
      {"a going picked", {{"BBabaBox", "重"}}, {{"BBabaBox", "重", kPink}}},
      {"back to the neutral item", {{"BBabaBox", "重"}, {"BBabaBox", "全て"}}, {{"BBabaBox", "全て", kWhite}}},
      {"the course is neutral on 平", {{"BCourseBox", "芝"}, {"BCourseBox", "平"}}, {{"BCourseBox", "平", kWhite}}},
      {"the previous course is neutral on 全", {{"BZCourseBox", "平"}}, {{"BZCourseBox", "平", kPink}}},
      {"an open list is pale until it closes", {{"BBabaBox"}}, {{"BBabaBox", "全て", kWhite}}},
      {"a jockey combo stays white without a jockey", {{"BKishuBox", "へ乗替"}}, {{"BKishuBox", "へ乗替", kWhite}}},
      {"the field-size pair is not linked", {{"BTousuuBoxA", "10頭"}},
       {{"BTousuuBoxA", "10頭", kPink}, {"BTousuuBoxB", "全て", kWhite}}},
  });
}

// The upper combo moves with the lower one when it is open or still stands where the lower one
// stood before. After 1600m both show 1600m, so picking 2000m takes the upper along. With the
// upper set to 2400m by hand it no longer matches the old 1600m and stays. Going back to 全 follows
// the same rule, which leaves both horse number combos open and white.
TEST_F(PanelSequences, UpperBoundFollowsWhileOpenOrOnTheOldLowerBound) {
  RunCases({
      {"an open upper distance takes the lower one", {{"BKyoriBoxA", "1600m"}},
       {{"BKyoriBoxA", "1600m", kPink}, {"BKyoriBoxB", "1600m", kPink}}},
      {"an upper distance on the old lower one follows again", {{"BKyoriBoxA", "1600m"}, {"BKyoriBoxA", "2000m"}},
       {{"BKyoriBoxB", "2000m", kPink}}},
      {"an upper distance chosen by hand stays",
       {{"BKyoriBoxA", "1600m"}, {"BKyoriBoxB", "2400m"}, {"BKyoriBoxA", "2000m"}},
       {{"BKyoriBoxA", "2000m", kPink}, {"BKyoriBoxB", "2400m", kPink}}},
      {"a horse number and back to all", {{"BUmabanBoxA", "５"}, {"BUmabanBoxA", "全"}},
       {{"BUmabanBoxA", "全", kWhite}, {"BUmabanBoxB", "全", kWhite}}},
      {"a popularity upper bound opened again follows",
       {{"BNinkiBoxA", "３"}, {"BNinkiBoxB", "全"}, {"BNinkiBoxA", "１"}},
       {{"BNinkiBoxA", "１", kPink}, {"BNinkiBoxB", "１", kPink}}},
      {"the previous run's popularity", {{"BZNinkiBoxA", "12"}}, {{"BZNinkiBoxB", "12", kPink}}},
      {"the previous run's fixed distances", {{"BZKyoriBoxA", "1800m"}, {"BZKyoriBoxA", "2400m"}},
       {{"BZKyoriBoxA", "2400m", kPink}, {"BZKyoriBoxB", "2400m", kPink}}},
  });
}

// 初出走, 中止 and 降着 stand on both sides, so a pick on either combo sets the other, even an upper one
// chosen by hand. Ordinary items keep the usual rule: with 中２週 below and ３ヶ月 above, a lower pick
// of 中１週 leaves ３ヶ月 alone, while 初出走 replaces it.
TEST_F(PanelSequences, FirstStartAndAbnormalFinishesStandOnBothSides) {
  RunCases({
      {"first start on the lower rotation", {{"BRotationBoxA", "初出走"}},
       {{"BRotationBoxA", "初出走", kPink}, {"BRotationBoxB", "初出走", kPink}}},
      {"first start on the upper rotation", {{"BRotationBoxB", "初出走"}},
       {{"BRotationBoxA", "初出走", kPink}, {"BRotationBoxB", "初出走", kPink}}},
      {"an open upper rotation follows", {{"BRotationBoxA", "中２週"}}, {{"BRotationBoxB", "中２週", kPink}}},
      {"a rotation chosen by hand stays",
       {{"BRotationBoxA", "中２週"}, {"BRotationBoxB", "３ヶ月"}, {"BRotationBoxA", "中１週"}},
       {{"BRotationBoxA", "中１週", kPink}, {"BRotationBoxB", "３ヶ月", kPink}}},
      {"first start overrides an upper chosen by hand",
       {{"BRotationBoxA", "中２週"}, {"BRotationBoxB", "３ヶ月"}, {"BRotationBoxA", "初出走"}},
       {{"BRotationBoxB", "初出走", kPink}}},
      {"中止 on the lower finish", {{"BZChakuBoxA", "中止"}},
       {{"BZChakuBoxA", "中止", kPink}, {"BZChakuBoxB", "中止", kPink}}},
      {"降着 on the upper finish", {{"BZChakuBoxB", "降着"}},
       {{"BZChakuBoxA", "降着", kPink}, {"BZChakuBoxB", "降着", kPink}}},
      {"an open upper finish follows", {{"BZChakuBoxA", "３着"}}, {{"BZChakuBoxB", "３着", kPink}}},
      {"an upper finish chosen by hand stays",
       {{"BZChakuBoxA", "３着"}, {"BZChakuBoxB", "５着"}, {"BZChakuBoxA", "１着"}},
       {{"BZChakuBoxA", "１着", kPink}, {"BZChakuBoxB", "５着", kPink}}},
  });
}

// A rebuilt list may lack the distance that was shown. For 東京 dirt there is no 1800m between 1700m
// and 2100m, so both combos move up to 2100m. 3600m has nothing as long at 札幌 and falls to 全ての,
// which also turns the combos white. When the new list still holds both distances, as on the
// return to all racecourses, the two bounds are kept apart.
TEST_F(PanelSequences, RacecourseAndCourseRebuildTheDistanceLists) {
  RunCases({
      {"東京 dirt after 1800m", {{"BKyoriBoxA", "1800m"}, {"BKeibajouBox", "東京"}, {"BCourseBox", "ダ"}},
       {{"BKeibajouBox", "東京", kPink}, {"BCourseBox", "ダ", kPink},
        {"BKyoriBoxA", "2100m", kPink}, {"BKyoriBoxB", "2100m", kPink}}},
      {"札幌 turf and dirt after 1700m", {{"BKyoriBoxA", "1700m"}, {"BKeibajouBox", "札幌"}},
       {{"BKyoriBoxA", "1800m", kPink}, {"BKyoriBoxB", "1800m", kPink}}},
      {"a distance longer than the course has", {{"BKyoriBoxA", "3600m"}, {"BKeibajouBox", "札幌"}},
       {{"BKyoriBoxA", "全ての", kWhite}, {"BKyoriBoxB", "全ての", kWhite}}},
      {"jumps leave only 全ての", {{"BKyoriBoxA", "1200m"}, {"BCourseBox", "障"}},
       {{"BCourseBox", "障", kPink}, {"BKyoriBoxA", "全ての", kWhite}, {"BKyoriBoxB", "全ての", kWhite}}},
      {"every racecourse again keeps the distances",
       {{"BKeibajouBox", "中山"}, {"BKyoriBoxA", "1200m"}, {"BKyoriBoxB", "1800m"}, {"BKeibajouBox", "全ての"}},
       {{"BKeibajouBox", "全ての", kWhite}, {"BKyoriBoxA", "1200m", kPink}, {"BKyoriBoxB", "1800m", kPink}}},
  });
}

TEST_F(BunsekiPanelTest, DistanceListFollowsRacecourseAndCourseThroughTheHandlers) {
  Run({{"BKeibajouBox", "東京"}, {"BCourseBox", "ダ"}}, 1);
  // Text() ends each item with a line break, the last one included, so the expected string ends
  // with one too. Both combos must hold the same list, because a bound is compared and moved
  // between them by its place in it.
  EXPECT_EQ(U(Box("BKyoriBoxA").Items.Text()), U("1200m\r\n1300m\r\n1400m\r\n1600m\r\n1700m\r\n2100m\r\n2400m\r\n全ての\r\n"));
  EXPECT_EQ(Box("BKyoriBoxB").Items.Items(), Box("BKyoriBoxA").Items.Items());
  // No distance has been picked, so the combos stand on 全ての. It is the last of the eight items
  // here, index 7, while on the full list of 22 it was index 21.
  EXPECT_EQ(BPrevIndex[1].Kyori, 7);
  // The lower bound's remembered index follows the rebuilt list.
  Run({{"BKyoriBoxA", "1600m"}}, 1);
  Run({{"BCourseBox", "平"}}, 1);  // 東京 turf first: 1600m is its second item
  EXPECT_EQ(U(Box("BKyoriBoxA").Text()), U("1600m"));
  EXPECT_EQ(BPrevIndex[1].Kyori, 1);
  Run({{"BKyoriBoxA", "2000m"}}, 1);  // the upper bound still showed the old lower one
  EXPECT_EQ(U(Box("BKyoriBoxB").Text()), U("2000m"));
}

TEST_F(BunsekiPanelTest, ARebuildFromAnIndexThatIsNoItemShowsAll) {
  Run({{"BKyoriBoxA", "1600m"}}, 1);
  // 99 lies past the end of the list and -5 before its start, so neither leads to a distance that
  // could be looked up in the new list. Both combos must land on the last item, 全ての, in the
  // neutral colour, with the remembered index on that same item.
  FillBKyoriBox(99, -5);
  EXPECT_EQ(U(Box("BKyoriBoxA").Text()), U("全ての"));
  EXPECT_EQ(U(Box("BKyoriBoxB").Text()), U("全ての"));
  EXPECT_EQ(Box("BKyoriBoxA").Color, kBNeutralColor);
  EXPECT_EQ(BPrevIndex[1].Kyori, Box("BKyoriBoxA").Items.Count() - 1);
}

TEST_F(BunsekiPanelTest, RacecourseHandlerPutsUIReadyBackAsItWas) {
  for (bool ready : {true, false}) {
    SCOPED_TRACE(ready ? "ready" : "inside another handler");
    UIReady = ready;
    // Setting the index from code runs no handler, so the racecourse handler is called by hand on
    // the next line, with UIReady still at the value this round gave it.
    Box("BKeibajouBox").SetItemIndex(0);
    BKeibajouBoxSelect(Panel(1));
    // The handler has to restore the value it found, not simply set true: when it runs inside
    // another handler, that one still counts on UIReady being false.
    EXPECT_EQ(UIReady, ready);
    // With the course on 平 the turf distances come first, so 1400m heads the list although 東京 dirt
    // starts at 1200m.
    EXPECT_EQ(U(Box("BKyoriBoxA").Items[0]), U("1400m"));  // 東京
  }
}

// Setting an index from code must leave everything else as it was at start-up: the upper distance
// does not follow, the colour stays neutral, and the remembered indexes keep their start values of
// 21 and 18.
TEST_F(BunsekiPanelTest, IndexSetByProgramRunsNoHandler) {
  Box("BKyoriBoxA").SetItemIndex(3);
  Box("BUmabanBoxA").SetItemIndex(2);
  EXPECT_EQ(U(Box("BKyoriBoxB").Text()), U("全ての"));
  EXPECT_EQ(Box("BKyoriBoxA").Color, kBNeutralColor);
  EXPECT_EQ(BPrevIndex[1].Kyori, 21);
  EXPECT_EQ(BPrevIndex[1].Umaban, 18);
}

struct RangeCase {
  const char* name;
  // The queue for the range dialog, in the order of the calls. The test also checks that it is
  // used up, so the number of answers is the number of times the dialog has to come up.
  std::vector<RangeAnswer> answers;
  std::vector<Step> steps;
  std::vector<Shown> shown;
  std::vector<std::pair<const char*, const char*>> lastItems;  // combo, its last item
  std::vector<std::string> dialogs;                            // caption, unit and the combo under it
  // Bounds are kept in tenths: 55.5 becomes 555, 480 becomes 4800 and 1.5 becomes 15. 0 stands for
  // a side left open or for no range.
  std::array<std::int32_t, 6> bounds;  // kinryou, taijuu, odds: low, high
};

// The dialog stands under the lower combo even when the pick was made on the upper one. Its answer
// relabels the last item of the list, "［任意］" becoming for example "55.5㌔", and a side left open
// stays on 全て. Opening a list that holds a range puts both combos back on 全て and restores the
// labels, while the stored bounds remain: 2.5 and 8 are still there as 25 and 80.
TEST_F(BunsekiPanelTest, CustomRangesAskOnceAndShowTheBoundsOnTheirLastItems) {
  const std::vector<RangeCase> cases = {
      {"a carried weight with only a lower bound",
       {std::make_pair("55.5", "")},
       {{"BKinryouBoxA", "［任意］"}},
       {{"BKinryouBoxA", "55.5㌔", kPink}, {"BKinryouBoxB", "全て", kWhite}},
       {{"BKinryouBoxA", "55.5㌔"}, {"BKinryouBoxB", "［任意］"}},
       {"負担重量の入力㌔@BKinryouBoxA"},
       {555, 0, 0, 0, 0, 0}},
      {"a body weight with only an upper bound, asked from the upper combo",
       {std::make_pair("", "480")},
       {{"BTaijuuBoxB", "[任意]"}},
       {{"BTaijuuBoxA", "全て", kWhite}, {"BTaijuuBoxB", "480㌔", kPink}},
       {{"BTaijuuBoxA", "[任意]"}, {"BTaijuuBoxB", "480㌔"}},
       {"馬体重の入力㌔@BTaijuuBoxA"},
       {0, 0, 0, 4800, 0, 0}},
      {"odds with both bounds", {std::make_pair("1.5", "8")}, {{"BOddsBoxA", "［任意］"}},
       {{"BOddsBoxA", "1.5倍", kPink}, {"BOddsBoxB", "8倍", kPink}}, {}, {"単勝オッズの入力倍@BOddsBoxA"},
       {0, 0, 0, 0, 15, 80}},
      {"a closed dialog puts both on 全て", {std::nullopt}, {{"BOddsBoxB", "［任意］"}},
       {{"BOddsBoxA", "全て", kWhite}, {"BOddsBoxB", "全て", kWhite}}, {}, {"単勝オッズの入力倍@BOddsBoxA"},
       {0, 0, 0, 0, 0, 0}},
      {"opening a list that holds a range drops it",
       {std::make_pair("2.5", "8")},
       {{"BOddsBoxA", "［任意］"}, {"BOddsBoxB"}},
       {{"BOddsBoxA", "全て", kWhite}, {"BOddsBoxB", "全て", kWhite}},
       {{"BOddsBoxA", "［任意］"}, {"BOddsBoxB", "［任意］"}},
       {"単勝オッズの入力倍@BOddsBoxA"},
       {0, 0, 0, 0, 25, 80}},
      {"a body weight's range dropped relabels both [任意] items",
       {std::make_pair("470", "490")},
       {{"BTaijuuBoxA", "[任意]"}, {"BTaijuuBoxA"}},
       {{"BTaijuuBoxA", "全て", kWhite}, {"BTaijuuBoxB", "全て", kWhite}},
       {{"BTaijuuBoxA", "［任意］"}, {"BTaijuuBoxB", "［任意］"}},
       {"馬体重の入力㌔@BTaijuuBoxA"},
       {0, 0, 4700, 4900, 0, 0}},
      {"picking from a list that holds a range asks anew",
       {std::make_pair("55", "57"), std::make_pair("52", "")},
       {{"BKinryouBoxA", "［任意］"}, {"BKinryouBoxB", "［任意］"}},
       {{"BKinryouBoxA", "52㌔", kPink}, {"BKinryouBoxB", "全て", kWhite}},
       {},
       {"負担重量の入力㌔@BKinryouBoxA", "負担重量の入力㌔@BKinryouBoxA"},
       {520, 0, 0, 0, 0, 0}},
      {"a plain weight change moves an open upper bound", {}, {{"BKinryouBoxA", "＋２㌔"}},
       {{"BKinryouBoxA", "＋２㌔", kPink}, {"BKinryouBoxB", "＋２㌔", kPink}}, {}, {}, {0, 0, 0, 0, 0, 0}},
      {"odds bounds are not linked", {}, {{"BOddsBoxA", "2.0倍"}},
       {{"BOddsBoxA", "2.0倍", kPink}, {"BOddsBoxB", "全て", kWhite}}, {}, {}, {0, 0, 0, 0, 0, 0}},
  };
  for (int panel : {1, 2}) {
    for (const RangeCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", panel " + std::to_string(panel));
      TearDown();
      SetUp();
      // The queue is filled after SetUp, which clears it. In the case that asks anew, the second
      // step finds "57㌔" on the upper combo's last item, so Run picks that item by position; the
      // second answer, 52 with no upper bound, then replaces both stored bounds with 520 and 0.
      rangeAnswers.assign(c.answers.begin(), c.answers.end());
      Run(c.steps, panel);
      Expect(c.shown, panel);
      for (const auto& [box, last] : c.lastItems) {
        const ui::TComboBox& combo = Box(box, panel);
        EXPECT_EQ(U(combo.Items[combo.Items.Count() - 1]), U(last)) << box;
      }
      std::vector<std::string> dialogs;
      // The expected entries carry panel-1 names. The control name ends the entry, so adding "2"
      // gives the panel-2 form: "…@BOddsBoxA" becomes "…@BOddsBoxA2".
      for (const std::string& d : c.dialogs) dialogs.push_back(d + (panel == 2 ? "2" : ""));
      EXPECT_EQ(rangeCaptions, dialogs);
      // An answer left over would mean that the dialog came up less often than the case says.
      EXPECT_TRUE(rangeAnswers.empty());
      EXPECT_FALSE(BSelectSkip);
      const BunsekiPicks picks = Panel(panel).ReadJouken().Picks;
      EXPECT_EQ((std::array<std::int32_t, 6>{picks.KinryouLow, picks.KinryouHigh, picks.TaijuuLow, picks.TaijuuHigh,
                                             picks.OddsLow, picks.OddsHigh}),
                c.bounds);
      EXPECT_EQ(Panel(3 - panel).ReadJouken().Picks, BunsekiPicks{});
    }
  }
}

// The answer's parts are shown as a date and stored without separators: 2010年, ５月 and １日 give
// "2010/05/01" in the combo and "20100501" in BHidukeDate, with month and day padded to two
// digits. On panel 1 an entered date also sets the span to 年の始めまで; on panel 2 the span stays where
// it was.
TEST_F(BunsekiPanelTest, YearCombosSetTheDateWindow) {
  struct Case {
    const char* name;
    int panel;
    std::optional<BHidukeItems> answer;
    const char* startDate;
    std::vector<Step> steps;
    std::vector<Shown> shown;
    const char* date;
    int dialogs;
  };
  const Case cases[] = {
      {"昨年末 sets the span", 1, std::nullopt, "", {{"BYearBox", "昨年末"}},
       {{"BYearBox", "昨年末"}, {"BDaysBox", "年の始めまで"}}, "", 0},
      {"a date entered on panel 1", 1, BHidukeItems{"2010年", "５月", "１日"}, "", {{"BYearBox", "[日付を入力]"}},
       {{"BYearBox", "2010/05/01"}, {"BDaysBox", "年の始めまで"}}, "20100501", 1},
      {"a date entered on panel 2 leaves its span", 2, BHidukeItems{"2024年", "10月", "31日"}, "",
       {{"BYearBox", "[日付を入力]"}}, {{"BYearBox", "2024/10/31"}, {"BDaysBox", "開催始めまで"}}, "20241031", 1},
      {"opening the list again shows 現在", 1, BHidukeItems{"2010年", "５月", "１日"}, "",
       {{"BYearBox", "[日付を入力]"}, {"BYearBox"}}, {{"BYearBox", "現在"}}, "20100501", 1},
      {"a closed dialog drops the date", 1, std::nullopt, "20200105", {{"BYearBox", "[日付を入力]"}},
       {{"BYearBox", "現在"}, {"BDaysBox", "開催始めまで"}}, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Stands for a date entered earlier, written after SetUp so that the new start does not remove
    // it. The case with the closed dialog starts from 20200105 and must end with an empty date.
    BHidukeDate[static_cast<size_t>(c.panel)] = c.startDate;
    // An empty answer alone cannot tell a dialog that is closed from one that does not come up, so
    // the expected count decides whether an answer is queued.
    if (c.dialogs > 0) dateAnswers.push_back(c.answer);
    Run(c.steps, c.panel);
    Expect(c.shown, c.panel);
    EXPECT_EQ(BHidukeDate[static_cast<size_t>(c.panel)], c.date);
    EXPECT_EQ(static_cast<int>(dateDialogs.size()), c.dialogs);
    if (c.dialogs > 0) {
      EXPECT_EQ(BHidukePanel, c.panel);
    }
    EXPECT_FALSE(BSelectSkip);
    // Item 2 is the one for entering a date. It shows the date only while it is selected; after
    // the list has been opened again the combo shows 現在 and the item has its label back, although
    // BHidukeDate still holds 20100501.
    EXPECT_EQ(U(Box("BYearBox", c.panel).Items[2]),
              Box("BYearBox", c.panel).ItemIndex() == 2 ? U(Box("BYearBox", c.panel).Text()) : U("[日付を入力]"));
  }
}

// The date window's boxes show each of their items whole, an entered date
// too, on both panels.
TEST_F(BunsekiPanelTest, TheDateWindowShowsEveryItemWhole) {
  for (int panel : {1, 2}) {
    SCOPED_TRACE(panel);
    dateAnswers.push_back(BHidukeItems{"2028年", "12月", "28日"});
    Run({{"BYearBox", "[日付を入力]"}}, panel);
    // This has to hold before the widths mean anything: the date is now the text of one of
    // BYearBox's items, and the loop below measures it along with the others. With 12 and 28 both
    // month and day have two digits.
    ASSERT_EQ(U(Box("BYearBox", panel).Text()), "2028/12/28");
    for (const char* name : {"BYearBox", "BDaysBox"}) {
      const ui::TComboBox& box = Box(name, panel);
      for (int i = 0; i < box.Items.Count(); ++i)
        EXPECT_LE(ui::MeasureText(box.Font, box.Items[i]).width, box.TextRoom()) << name << ": " << U(box.Items[i]);
    }
  }
}

TEST_F(BunsekiPanelTest, SubAnalysisRaceNameAndCheckBoxes) {
  TBunsekiPanel& p = Panel(1);
  // BSubChakuBox can be used only while BSubBox names a sub-analysis, so it starts disabled and
  // goes back to that on （なし）.
  EXPECT_FALSE(p.BSubChakuBox.Enabled);
  Run({{"BSubBox", "脚質別"}}, 1);
  EXPECT_TRUE(p.BSubChakuBox.Enabled);
  Run({{"BSubBox", "（なし）"}}, 1);
  EXPECT_FALSE(p.BSubChakuBox.Enabled);

  p.BRaceNameEdit.UserSetText("有");
  EXPECT_EQ(p.BRaceNameEdit.Color, kBSetColor);
  // The clear button does three things here: it empties the edit, puts its colour back to neutral
  // and gives it the focus. Typing had turned the edit to the set colour before.
  ut::Click(p.BRaceNameClearBtn);
  EXPECT_EQ(p.BRaceNameEdit.Text(), "");
  EXPECT_EQ(p.BRaceNameEdit.Color, kBNeutralColor);
  EXPECT_TRUE(p.BRaceNameEdit.Focused());

  // Unlike the clear button, a click on either check box hands the focus on to BunsekiBtn.
  for (ui::TCheckBox* check : {&p.BRaceChk, &p.BUmaChk}) {
    ut::Click(*check);
    EXPECT_TRUE(check->Checked());
    EXPECT_TRUE(p.BunsekiBtn.Focused());
  }
}

TEST_F(BunsekiPanelTest, StartUpStateIsTheDefaultConditionRecord) {
  for (int panel : {1, 2}) {
    SCOPED_TRACE(panel);
    BunsekiJouken expected;
    expected.Panel = panel;
    EXPECT_EQ(Panel(panel).ReadJouken(), expected);
    EXPECT_EQ(Box("BKyoriBoxA", panel).Items.Count(), 22);
    EXPECT_EQ(U(Box("BTaijuuBoxA", panel).Items[22]), U("[任意]"));
    // Combos whose spec has no neutral item are passed over, since there is no item to tie their
    // neutral colour to.
    for (const TBunsekiPanel::Condition& c : Panel(panel).Conditions()) {
      if (c.spec->neutral != BNeutral::kNone) {
        EXPECT_EQ(c.combo->Color, kBNeutralColor) << c.combo->Name;
      }
    }
    const BPrevIndexes& prev = BPrevIndex[static_cast<size_t>(panel)];
    // The remembered indexes start on the items that set no condition. For distance 21 is the last
    // of the 22 items; for body weight it is the one just before [任意], which is item 22.
    EXPECT_EQ((std::vector<int>{prev.Kyori, prev.Kinryou, prev.Taijuu, prev.Umaban, prev.Ninki, prev.Rotation,
                                prev.ZChaku, prev.ZNinki, prev.ZKyori}),
              (std::vector<int>{21, 21, 21, 18, 18, 22, 22, 18, 20}));
    EXPECT_EQ(U(MainForm->Find<ui::TEdit>(Name("BKettouEdit", panel))->Text()), U("（全種牡馬・繁殖牝馬）"));
  }
  EXPECT_EQ(BunsekiLastPanel, 1);
}

TEST_F(BunsekiPanelTest, ConditionRecordIsReadFromTheClickedPanelAndItsGlobals) {
  // The lower finish ２着 also moves the open upper one, so ZChakuA and ZChakuB are both 1 below
  // although only one of them is picked.
  Run({{"BKeibajouBox", "阪神"}, {"BCourseBox", "芝"}, {"BKyoriBoxA", "1600m"}, {"BKyoriBoxB", "2000m"},
       {"BNalYosouBox", "◎"}, {"BNinYosouBox", "無"}, {"BZChakuBoxA", "２着"}, {"BKisetsuBox", "春(3-5月)"},
       {"BDaysBox", "10年前の始め"}},
      2);
  MainForm->Find<ui::TEdit>("BRaceNameEdit2")->UserSetText("有馬");
  // These globals are written directly, past the dialogs that normally fill them. Their index is
  // the panel number, and the record of panel 2 has to pick them up from index 2.
  BKishuCode[2] = "01102";
  BHidukeDate[2] = "20230101";
  BOddsLow[2] = 25;

  BunsekiJouken expected;
  expected.Panel = 2;
  expected.Keibajou = 3;
  expected.Course = 0;
  expected.KyoriA = 2;  // 阪神 turf: 1200 1400 1600 ...
  expected.KyoriB = 4;
  // The text is kept beside the index because the index alone depends on the list built for the
  // racecourse and course: 1600m is item 2 here, but item 1 at 東京 with the course on 平.
  expected.KyoriAText = "1600m";
  expected.KyoriBText = "2000m";
  expected.NalYosou = 0;
  expected.NalYosouText = "◎";
  expected.NinYosou = 8;
  expected.NinYosouText = "無";
  expected.ZChakuA = 1;
  expected.ZChakuB = 1;
  expected.Kisetsu = 0;
  expected.Days = 8;
  expected.RaceName = "有馬";
  expected.Picks.KishuCode = "01102";
  expected.Picks.HidukeDate = "20230101";
  expected.Picks.OddsLow = 25;
  // The whole record is compared, so a field not set above must still have its default. Panel 1 is
  // read afterwards to show that none of the picks or globals reached it.
  EXPECT_EQ(Panel(2).ReadJouken(), expected);
  BunsekiJouken upper;
  EXPECT_EQ(Panel(1).ReadJouken(), upper);
}

TEST_F(BunsekiPanelTest, ShowingTheTabFocusesThePanelAnalysedLastAndDropsASkip) {
  for (int panel : {2, 1}) {
    SCOPED_TRACE(panel);
    // The tab has to be left first, so that selecting it again shows it anew. BSelectSkip is set
    // by hand meanwhile, as if a pick had left it behind, and showing the tab must clear it. Panel
    // 2 comes first in the loop, so the focus has to move for each round.
    ut::Select(MainForm->MainPage, MainForm->HomeSht);
    BunsekiLastPanel = panel;
    BSelectSkip = true;
    ut::Select(MainForm->MainPage, MainForm->BunsekiSht);
    EXPECT_TRUE(Panel(panel).BunsekiBtn.Focused());
    EXPECT_FALSE(BSelectSkip);
  }
}

}  // namespace
}  // namespace tavrin
