// The jockey window: two jockeys compared as of a date, the course and
// breakdown views, one jockey alone, and jockeys without a record.
#include "explorers/windows/kishu_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/run_state.h"
#include "explorers/kishu_texts.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/results_form.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"

namespace tavrin {
namespace {

using test_jockeys::CountSet;
using test_jockeys::Jockey;

// The program with two jockeys in the 2026 file, one of them also in 2025
// under another name, and the clock on 13 December 2026.
class KishuFormTest : public StartedProgramTest {
 protected:
  // The base fixture must start the program first, as the rest works on it. The clock is fixed
  // before UpdateNowStamp so that the stamp follows it; the ages and the "this year" captions
  // depend on that date.
  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    RecordBuilder katsu = Jockey("01001", "勝　航");
    // A count set lists wins, seconds, thirds, fourths, fifths and the rest. The captions join the
    // last three into one number.
    katsu.Set(KS::ChakuKaisuHeichi.At(1), CountSet({30, 20, 10, 5, 5, 30}));
    katsu.Set(KS::ChakuKaisuJyo.At(1, 9), CountSet({3, 2, 1, 0, 0, 4}));   // 東京, flat
    katsu.Set(KS::ChakuKaisuJyo.At(1, 10), CountSet({1, 0, 0, 0, 0, 0}));  // 東京, jump
    katsu.Set(KS::ChakuKaisuKyori.At(1, 1), CountSet({4, 0, 0, 0, 0, 1}));
    katsu.Set(KS::ChakuKaisuHeichi.At(3), CountSet({4000, 3000, 2000, 1000, 1000, 9000}));
    katsu.Set(KS::ChakuKaisuSyogai.At(3), CountSet({10, 0, 0, 0, 0, 10}));
    RecordBuilder lamor = Jockey("05339", "Ｆ．ラモール");
    lamor.Set(KS::TozaiCD, "2").SetZen(KS::ChokyosiRyakusyo, "").Set(KS::KisyuNameKana, "ﾗﾓｰﾙ ﾌﾗﾝｿﾜ");
    test_jockeys::FileJockeys("2026", {katsu.Build(), lamor.Build()});
    // The older file holds one of the two jockeys, under another name, so a caption tells which
    // file was read. A lookup of 05339 for 2025 has to go on to the 2026 file.
    test_jockeys::FileJockeys("2025", {Jockey("01001", "昔の勝　航", 2025, "20251231").Build()});
  }
  TKishuForm& F() { return *KishuForm; }
};

// The window stays open between the cases, so the later calls refill it and KishuOpen stays at 1.
// The first code fills Panel1, the right half, and the second Panel2, the left half.
TEST_F(KishuFormTest, TwoJockeysComparedAsOfADate) {
  struct Case {
    const char* name;
    const char* code1;
    const char* code2;
    const char* asOf;
    const char* right;
    const char* left;
  } cases[] = {
      {"this year's records", "01001", "05339", "20261213", "勝　航", "Ｆ．ラモール"},
      {"last year's file for a date of last year", "01001", "05339", "20250601", "昔の勝　航", "Ｆ．ラモール"},
      {"a year without a file falls back to this year", "05339", "01001", "20231213", "Ｆ．ラモール", "勝　航"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowKishu(c.code1, c.code2, c.asOf);
    EXPECT_TRUE(F().Visible);
    EXPECT_EQ(KishuOpen, 1);
    EXPECT_EQ(F().Panel1.NameLbl.Caption, c.right);
    EXPECT_EQ(F().Panel2.NameLbl.Caption, c.left);
    EXPECT_EQ(F().Panel2.ShouritsuLbl0.Caption, "単勝率");
  }
  ShowKishu("01001", "05339", "20261213");
  const KishuPanelControls& p = F().Panel1;
  // Born on 15 March 1969 and seen on 13 December 2026, the jockey is 2026 - 1969 = 57.
  EXPECT_EQ(p.NenreiLbl.Caption, "（ｶﾂ･ﾜﾀﾙ　５７歳）");
  EXPECT_EQ(p.NenreiLbl.Left, p.NameLbl.Left + p.NameLbl.Width + 5);
  EXPECT_EQ(p.UmareLbl.Caption, "1969年３月15日生まれ");
  EXPECT_EQ(p.ShozokuLbl.Caption, "美浦 フリー");
  EXPECT_EQ(p.HatsuLbl.Caption, "初騎乗　");
  EXPECT_EQ(p.JushouLbl.Caption, "最近の重賞勝利");
  // Flat and jump career counts are added: wins 4000 + 10, others 1000 + 1000 + 9000 + 10 = 11010,
  // rides 20000 + 20 = 20020. The win rate is 4010 / 20020, shown as 20%.
  EXPECT_EQ(p.ZenLbl.Caption, "［総合］全4010.3000.2000.11010 （20020戦，4010勝）");
  EXPECT_EQ(p.ShouritsuLbl.Caption, " 20%");
  // The window is asked for 13 December but shows the 10th, so this day does not come from the
  // as-of argument.
  EXPECT_EQ(p.KonnendoLbl.Caption, "今年度（2026年 ～12月10日）");
  EXPECT_EQ(p.SakunendoLbl.Caption, "昨年度（2025年）");
  EXPECT_EQ(p.ZenKLbl.Caption.substr(0, 2), "全");
  // A full-width character takes two bytes in these strings, so four bytes hold the two characters
  // of the racecourse.
  EXPECT_EQ(p.KonRows[0]->Caption.substr(0, 4), "東京");
  EXPECT_EQ(F().Panel2.ShozokuLbl.Caption, "栗東 フリー");
}

TEST_F(KishuFormTest, CourseAndBreakdownViews) {
  struct Case {
    const char* name;
    std::uint8_t course, chakudo;  // pressed in this order; 0 none
    const char* zen;
    const char* row1;
    const char* row4;
    bool kyoriEnabled, shougaiEnabled;
  } cases[] = {
      {"all races per racecourse", 0, 0, "［総合］全", "東京", "阪神", true, true},
      {"flat", 2, 0, "［平地］全", "東京", "阪神", true, true},
      {"jump disables the distance buttons", 3, 0, "［障害］全", "東京", "阪神", false, true},
      {"distances disable the jump buttons", 0, 2, "［総合］全", "芝短", "（短～1600m，中1700～2200m，長2300m～）",
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // KishuKubun is 1 for flat and jump together, 2 for flat and 3 for jump. It outlives the
    // window, so a case sets its own start.
    KishuKubun = 1;
    ShowKishu("01001", "05339", "20261213");
    // Flat is pressed in the left half and jump in the right one; the loop below then expects both
    // halves to have followed.
    if (c.course) ut::MouseDown(c.course == 2 ? F().Panel2.HirachiBtn : F().Panel1.ShougaiBtn, 2, 2);
    if (c.chakudo) ut::MouseDown(F().Panel1.KyoriBtn, 2, 2);
    for (KishuPanelControls* p : {&F().Panel1, &F().Panel2}) {
      EXPECT_EQ(p->ZenLbl.Caption.substr(0, std::string(c.zen).size()), c.zen);
      EXPECT_EQ(p->KonRows[0]->Caption.substr(0, 4), c.row1);
      EXPECT_EQ(p->KonRows[3]->Caption.substr(0, std::string(c.row4).size()), c.row4);
      EXPECT_EQ(p->KyoriBtn.Enabled, c.kyoriEnabled);
      EXPECT_EQ(p->ShougaiBtn.Enabled, c.shougaiEnabled);
    }
    F().Close();
  }
  // 東京 this year: flat 3.2.1 with 4 others, one jump win.
  KishuKubun = 2;
  ShowKishu("01001", "", "20261213");
  EXPECT_EQ(F().Panel1.KonRows[0]->Caption, "東京" + *FormatChakuRate(CountSet({3, 2, 1, 0, 0, 4}), ""));
  // The combined view passes the jump counts beside the flat ones, where the flat view above
  // passes an empty text.
  ut::MouseDown(F().Panel1.AllBtn, 2, 2);
  EXPECT_EQ(F().Panel1.KonRows[0]->Caption,
            "東京" + *FormatChakuRate(CountSet({3, 2, 1, 0, 0, 4}), CountSet({1, 0, 0, 0, 0, 0})));
  // The left half has no jockey here, yet its button follows the press in the right half.
  EXPECT_TRUE(F().Panel2.AllBtn.Checked());
}

// Pressing buttons cannot lead to jump and distances together, as either view disables the other's
// button. A caller that sets both variables can, and then both buttons are checked and disabled.
TEST_F(KishuFormTest, AJumpRaceWhileTheDistanceViewIsKeptChecksBoth) {
  ShowKishu("01001", "05339", "20261213");
  ut::MouseDown(F().Panel1.KyoriBtn, 2, 2);
  F().Close();
  // The close put both views back; a caller that sets them again.
  KishuChakudoMode = 2;
  KishuKubun = 3;
  ShowKishu("01001", "05339", "20261213");
  for (KishuPanelControls* p : {&F().Panel1, &F().Panel2}) {
    EXPECT_TRUE(p->ShougaiBtn.Checked());
    EXPECT_TRUE(p->KyoriBtn.Checked());
    EXPECT_FALSE(p->ShougaiBtn.Enabled);
    EXPECT_FALSE(p->KyoriBtn.Enabled);
    EXPECT_EQ(p->ZenLbl.Caption.substr(0, std::string("［障害］全").size()), "［障害］全");
    EXPECT_EQ(p->KonRows[0]->Caption.substr(0, 4), "芝短");
  }
}

TEST_F(KishuFormTest, OneJockeyAloneAndJockeysWithoutARecord) {
  ShowKishu("01001", "", "20261213");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  EXPECT_EQ(F().Panel2.ShouritsuLbl0.Caption, "");
  EXPECT_EQ(F().Panel2.KonRows[0]->Caption, "");
  // With the left half already empty, neither showing one jockey alone nor the left "★" changes
  // anything.
  ut::Click(F().HitoriBtn);
  ut::Click(F().Panel2.StarBtn);
  EXPECT_EQ(KishuOpen, 1);
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "勝　航");

  ShowKishu("05339", "01001", "20261213");
  ut::Click(F().HitoriBtn);
  EXPECT_EQ(KishuPaneCode[2], "");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "Ｆ．ラモール");
  // The right "★" hands its jockey to the explorer, which stands in for
  // the window until it closes.
  ut::Click(F().Panel1.StarBtn);
  // The pane number 1 names the right half, where the "★" was pressed. KishuOpen is 2 while the
  // explorer stands in, 1 for this window and 0 when neither is open.
  EXPECT_EQ(KishuTansakuPane, 1);
  EXPECT_EQ(KishuOpen, 2);
  EXPECT_EQ(Kishu2Form->Person->From.code, "05339");
  EXPECT_EQ(Kishu2Form->Person->NameLbl.Caption, "Ｆ．ラモール");
  EXPECT_FALSE(F().Visible);
  EXPECT_TRUE(UIReady);
  // A new call while the explorer stands in hides it and brings the window back.
  ShowKishu("01001", "05339", "20261213");
  EXPECT_FALSE(Kishu2Form->Visible);
  EXPECT_EQ(KishuOpen, 1);
  EXPECT_TRUE(F().Visible);

  // A left jockey without a record: told, and the right one shown alone.
  EXPECT_EQ(MessageShownBy([] { ShowKishu("01001", "09999", "20261213"); }),
            std::vector<std::string>{"この騎手のデータは、登録されていません。"});
  EXPECT_EQ(KishuPaneCode[2], "");
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "勝　航");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  // A right jockey without a record: told, and the window closes.
  EXPECT_EQ(MessageShownBy([] { ShowKishu("09999", "01001", "20261213"); }),
            std::vector<std::string>{"この騎手のデータは、登録されていません。"});
  EXPECT_FALSE(F().Visible);
  EXPECT_EQ(KishuOpen, 0);
  // The early exit must raise UIReady again, or the program would stay blocked after the message.
  EXPECT_TRUE(UIReady);
}

// A left of -1 means the position is not compared. The longer text starts further left, 316
// against 357.
TEST_F(KishuFormTest, RetirementTexts) {
  struct Case {
    const char* name;
    const char* tozai;
    const char* del;
    const char* year;
    const char* text;
    int left;
  } cases[] = {
      {"withdrawn in a year", "1", "1", "20190301", "2019年引退", 316},
      {"withdrawn without a year", "2", "1", "00000000", "引退", 357},
      {"licensed", "1", "0", "00000000", "", -1},
      {"a local jockey never retires here", "3", "1", "20190301", "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Jockey("01001", "勝　航");
    b.Set(KS::TozaiCD, c.tozai).Set(KS::DelKubun, c.del).Set(KS::DelDate, c.year);
    // The file is written before the window is shown again, so the next case reads its own record.
    test_jockeys::FileJockeys("2026", {b.Build()});
    ShowKishu("01001", "", "20261213");
    EXPECT_EQ(F().Panel1.IntaiLbl.Caption, c.text);
    if (c.left >= 0) {
      EXPECT_EQ(F().Panel1.IntaiLbl.Left, c.left);
    }
  }
}

// The same jockey fills both halves. A reading that is too long is cut at its blank: the right
// half keeps the part after it, the left half the part before it.
TEST_F(KishuFormTest, ATooLongReadingKeepsItsOwnHalf) {
  RecordBuilder b = Jockey("01001", "長い長い長い長い長い長い名前騎手");
  b.Set(KS::KisyuNameKana, "ﾅｶﾞｲﾅｶﾞｲﾅﾏｴ ｷｼｭｼﾞｭｳﾛｳ");
  RecordBuilder c = Jockey("01002", "長い長い長い長い長い長い名前騎手");
  // This reading has no blank to cut at, so it is dropped and the age stands alone.
  c.Set(KS::KisyuNameKana, "ﾅｶﾞｲﾅｶﾞｲﾅﾏｴｷｼｭｼ");
  test_jockeys::FileJockeys("2026", {b.Build(), c.Build()});
  ShowKishu("01001", "01001", "20261213");
  EXPECT_EQ(F().Panel1.NenreiLbl.Caption, "（ｷｼｭｼﾞｭｳﾛｳ　５７歳）");
  EXPECT_EQ(F().Panel2.NenreiLbl.Caption, "（ﾅｶﾞｲﾅｶﾞｲﾅﾏｴ　５７歳）");
  ShowKishu("01002", "", "20261213");
  EXPECT_EQ(F().Panel1.NenreiLbl.Caption, "（５７歳）");
}

}  // namespace
}  // namespace tavrin
