// The disregard dialog's rows: every text of a past run, made and painted
// where the row's columns put it.
#include "core/race_key.h"
#include "prediction/windows/dogaishi_in_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/run_state.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "tests/app/program_fixture.h"
#include "ui/graphics.h"

namespace tavrin {
namespace {

// Runner row 2 of a card of three, with two past runs: the latest a win,
// the one before a fourth place.
class DogaishiRowTest : public StartedProgramTest {
 protected:
  // The card lives in global arrays indexed from 1, so they are filled after the base class has
  // started the program.
  void SetUp() override {
    StartedProgramTest::SetUp();
    RunnerCount = EntryCount = 3;
    for (int r = 1; r <= 3; ++r) {
      // The order is the identity, which makes row 2 of the card runner 2 throughout.
      CardOrder[r] = r;
      UmaNameArr[r] = "テストホース";
      // No past run keeps a racecourse name from elsewhere; only the two runs filled in below have
      // one.
      for (int k = 1; k <= kGosouRuns; ++k) GosouKeibajou[r][k].clear();
    }
    WakubanArr[2] = 2;
    // The key supplies what the other arguments leave out: meeting 03, day 04 and race 11 become
    // "3回東京4日" and "11R".
    Run(1, "2026110805030411", "20261108", "05", "東京", "01", "01", "鳴尾記", "ＧⅢ", "1");
    GosouAiteName[2][1] = "ニバンメ";
    GosouTimeSa[2][1] = "0.2";
    // This run takes the other branches: a two-digit meeting, a race name of blanks so that the
    // class "1600" stands alone as "1600万", and no blinker.
    Run(2, "2026101106100112", "20261011", "06", "中山", "04", "04", "　　　", "1600", "0");
    GosouAiteName[2][2] = "カッタウマ";
    GosouTimeSa[2][2] = "0.5";
    // The indices count as already computed, so the values set below are the ones the rows show.
    ShisuZumi = ShisuZumiPart = true;
    GosouRank[2][1] = "Ａ";
    // Indices are held in tenths: 523 is shown as 52.3. The 480 below shows as 48 without its
    // tenth, and the 0 as "--".
    GosouSueShisu[2][1] = 523;
    GosouSenkouShisu[2][1] = 480;
    GosouSPShisu[2][1] = 0;
    DogaishiFlags = {};
  }
  // Recording and the index flags are global and would carry over into later tests. They are reset
  // here so that this also happens when an ASSERT ends a test early.
  void TearDown() override {
    ui::RecordTextRuns(false);
    ShisuZumi = ShisuZumiPart = false;
    StartedProgramTest::TearDown();
  }
  // Fills past run k of runner 2. What is not a parameter is the same for both runs, so their
  // expected texts differ only where the arguments, or the opponent and margin set in SetUp, do.
  static void Run(int k, const char* key, const char* date, const char* jyo, const char* name, const char* chaku,
                  const char* ijou, const char* ryaku, const char* cls, const char* blinker) {
    GosouRaceKey[2][k] = key;
    GosouHiduke[2][k] = date;
    GosouJyoCD[2][k] = jyo;
    GosouKeibajou[2][k] = name;
    GosouRaceNum[2][k] = RaceKey(key).RaceNum();
    GosouRyaku3[2][k] = ryaku;
    GosouClass[2][k] = cls;
    GosouKyori[2][k] = 1800;
    GosouShibaDa[2][k] = "芝";
    GosouBaba[2][k] = "良";
    GosouTousuu[2][k] = "16";
    GosouUmaban[2][k] = "05";
    GosouNinki[2][k] = "02";
    GosouChakujun[2][k] = chaku;
    GosouIjou[2][k] = ijou;
    // One digit of minutes, two of seconds and one of tenths: "1462" becomes "1分46秒2". The closing
    // time "341" has no minutes and becomes "34秒1".
    GosouTime[2][k] = "1462";
    GosouAgari[2][k] = "341";
    // Four corners of two characters each. The first is blank and is left out of the text, which
    // gives " 3- 2- 1".
    GosouCorner[2][k] = "   3 2 1";
    GosouPace[2][k] = "Ｍ";
    GosouIchiPace[2][k] = "遅Ｍ";
    GosouBataijuu[2][k] = "482";
    GosouKishu[2][k] = "57.0ﾗﾓｰﾙ";
    GosouBlinker[2][k] = blinker;
  }
};

// Texts and pixel shifts are compared one by one, so a failure names the field's value and,
// through the trace, the run.
TEST_F(DogaishiRowTest, ARowCarriesEveryTextOfTheRunWithItsShift) {
  struct Case {
    const char* name;
    int k;
    SenrekiTexts expected;
  };
  // The fourth place is copied from this one, so all fields the two runs share have to be set
  // before the copy.
  SenrekiTexts won;
  won.senme = "１";
  won.senme2 = "走前";
  won.keibajou = "3回東京4日 26/11/08";
  won.cls = "11R 鳴尾記（ＧⅢ）";
  won.course = "芝1800m良";
  won.chaku = "１着";
  won.ichi = " 3- 2- 1";
  won.time = "1分46秒2";
  won.agari = "34秒1";
  won.pace = "遅Ｍ/Ｍ";
  won.taiju = "482㌔";
  won.kishu = "57.0ﾗﾓｰﾙ";
  won.blinker = "B";
  won.kakko = "（";
  won.kakko2 = "）";
  won.chakusa = "0.2";
  won.aite = "ニバンメ";
  won.ninki = "16頭５番２人";
  // Fourth, in a race of the tenth meeting: the meeting two digits (2 px
  // left), the race 4 px right; the winner's name first, the margin behind.
  SenrekiTexts fourth = won;
  fourth.keibajou = "10回中山1日 26/10/11";
  fourth.keibajouDx = -2;
  fourth.cls = "12R 1600万";
  fourth.classDx = 4;
  fourth.chaku = "４着";
  fourth.blinker = "";
  fourth.chakusa = "0.5";
  fourth.chakusaDx = 78;
  fourth.aite = "カッタウマ";
  fourth.aiteDx = -19;
  fourth.senme = "２";
  const Case cases[] = {{"a win", 1, won}, {"a fourth place", 2, fourth}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SenrekiTexts t = MakeDogaishiRowTexts(2, c.k).result;
    const SenrekiTexts& e = c.expected;
    const std::vector<std::pair<std::string, std::string>> texts = {
        {t.senme, e.senme},     {t.senme2, e.senme2}, {t.keibajou, e.keibajou}, {t.cls, e.cls},
        {t.course, e.course},   {t.chaku, e.chaku},   {t.ichi, e.ichi},         {t.time, e.time},
        {t.agari, e.agari},     {t.pace, e.pace},     {t.taiju, e.taiju},       {t.kishu, e.kishu},
        {t.blinker, e.blinker}, {t.kakko, e.kakko},   {t.kakko2, e.kakko2},     {t.chakusa, e.chakusa},
        {t.aite, e.aite},       {t.ninki, e.ninki}};
    for (const auto& [actual, expected] : texts) EXPECT_EQ(actual, expected);
    const std::vector<std::pair<int, int>> shifts = {{t.keibajouDx, e.keibajouDx}, {t.classDx, e.classDx},
                                                     {t.chakuDx, e.chakuDx},       {t.chakusaDx, e.chakusaDx},
                                                     {t.aiteDx, e.aiteDx}};
    for (const auto& [actual, expected] : shifts) EXPECT_EQ(actual, expected);
  }
  const DogaishiRowTexts indices = MakeDogaishiRowTexts(2, 1);
  EXPECT_EQ(indices.rank, "Ａ");
  // The index comes in three pieces, "52", "." and "3", which are painted separately; the dialog
  // test looks for "52" on its own.
  EXPECT_EQ(indices.sue + indices.sueDot + indices.sueTenth, "52.3");
  EXPECT_EQ(indices.speed, "ｾ48s--");
  // No margin without a second horse's name.
  GosouAiteName[2][1] = std::string(18, ' ');
  EXPECT_EQ(MakeDogaishiRowTexts(2, 1).result.chakusa, "");
  EXPECT_EQ(MakeDogaishiRowTexts(2, 1).result.aiteDx, -19);
}

TEST_F(DogaishiRowTest, TheDialogPaintsEachTextInsideItsRowAndColumn) {
  // Switched on before the dialog opens, so that its painting is recorded.
  ui::RecordTextRuns(true);
  std::vector<ui::TTextRun> runs;
  ut::ModalScript script;
  // ShowDogaishiIn is modal and returns only once the dialog is closed, so the script has to be in
  // place first. It copies the text runs out while the form still exists, then closes it with
  // Escape.
  script.Then("TDogaishiInForm", [&runs](ui::TForm& form) {
    form.Repaint();
    runs = form.Picture().TextRuns();
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  ShowDogaishiIn(2);
  // Nothing pending means the dialog did open; otherwise the list of runs would be empty and every
  // search below would fail for the wrong reason.
  ASSERT_EQ(script.Pending(), 0u);
  // Row 1 (the latest run) is the bottom row, row 2 the one above it.
  struct Where {
    const char* text;
    int top;          // the row's top
    int left, right;  // the column
  };
  // Rows are 44 px high below a top of 27 px: row 1 starts at 203 and row 2 at 159.
  const int row1 = 27 + 4 * 44, row2 = 27 + 3 * 44;
  const Where expected[] = {
      {"１", row1, 6, 34},          {"走前", row1, 6, 34},        {"482㌔", row1, 34, 369},
      {" 3- 2- 1", row1, 34, 369},  {"遅Ｍ/Ｍ", row1, 34, 369},   {"ペｰｽ", row1, 34, 369},
      {"B", row1, 34, 369},         {"0.2", row1, 34, 369},       {"ニバンメ", row1, 34, 369},
      {"52", row1, 369, 418},       {"ｾ48s--", row1, 369, 418},   {"カッタウマ", row2, 34, 369},
      {"10回中山1日 26/10/11", row2, 34, 369},
  };
  for (const Where& w : expected) {
    SCOPED_TRACE(w.text);
    const ui::TTextRun* found = nullptr;
    // Texts such as "482㌔" belong to both runs, so the text alone does not identify a run; its box
    // must also lie within the row's 44 px. The column is checked afterwards, so a text in the
    // wrong column fails on its edges and not as missing.
    for (const ui::TTextRun& run : runs)
      if (run.Text == w.text && run.Box.Top >= w.top && run.Box.Bottom <= w.top + 44) found = &run;
    ASSERT_NE(found, nullptr);
    EXPECT_GE(found->Box.Left, w.left);
    EXPECT_LE(found->Box.Right, w.right);
  }
}

}  // namespace
}  // namespace tavrin
