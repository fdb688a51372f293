// The jockey window: the texts of a jockey record, two jockeys compared as of
// a date, the course and breakdown views, one jockey alone, and jockeys
// without a record.
#include "explorers/windows/kishu_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/run_state.h"
#include "explorers/windows/kishu2_form.h"
#include "explorers/windows/kishu2_rides.h"
#include "explorers/windows/kishu_form_data.h"
#include "explorers/windows/person_windows.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"

namespace tavrin {
namespace {

using test_jockeys::CountSet;
using test_jockeys::Jockey;

TEST(KishuPaneTexts, ProfileAndFirstRides) {
  struct Case {
    const char* name;
    std::function<void(RecordBuilder&)> set;
    std::function<std::string(const KishuPaneTexts&)> field;
    std::string expected;
  };
  const Case cases[] = {
      {"age on the record's date", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Age; }, "５７"},
      {"age one less before the birthday",
       [](RecordBuilder& b) { b.Set(KS::BirthDate, "19691215"); }, [](const KishuPaneTexts& t) { return t.Age; },
       "５６"},
      {"no birth date", [](RecordBuilder& b) { b.Set(KS::BirthDate, "00000000"); },
       [](const KishuPaneTexts& t) { return t.Age + " " + t.Birth; }, "？ 0000年０月０日"},
      {"birth text", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Birth; }, "1969年３月15日"},
      {"reading", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Reading; }, "ﾀｹ･ﾕﾀｶ"},
      {"free 美浦 jockey", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.KishuShozoku; },
       "美浦 フリー"},
      {"栗東 jockey of a stable", [](RecordBuilder& b) { b.Set(KS::TozaiCD, "2").SetZen(KS::ChokyosiRyakusyo, "矢作"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "栗東 矢作　　"},
      {"overseas jockey",
       [](RecordBuilder& b) { b.Set(KS::TozaiCD, "4").SetZen(KS::Syotai, "フランス"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "外国 フランス　　　　　　"},
      {"unknown affiliation", [](RecordBuilder& b) { b.Set(KS::TozaiCD, "9"); },
       [](const KishuPaneTexts& t) { return t.KishuShozoku; }, "　　"},
      {"first ride in race 11, third",
       [](RecordBuilder& b) {
         b.Set(KS::HatuKiJyoId.At(1), "2024031006010211").SetZen(KS::HatuKiJyoBamei.At(1), "ウマ");
         b.Set(KS::HatuKiJyoKakuteiJyuni.At(1), "03");
       },
       [](const KishuPaneTexts& t) { return t.Hatsu; }, "2024年３月10日 中山11Ｒ ウマ（３着）"},
      {"first ride in race 05 without a finish",
       [](RecordBuilder& b) {
         b.Set(KS::HatuKiJyoId.At(1), "2024110205010205").SetZen(KS::HatuKiJyoBamei.At(1), "ウマ");
       },
       [](const KishuPaneTexts& t) { return t.Hatsu; }, "2024年11月２日 東京５Ｒ ウマ"},
      {"no first ride", [](RecordBuilder&) {}, [](const KishuPaneTexts& t) { return t.Hatsu; }, ""},
      {"first win",
       [](RecordBuilder& b) {
         b.Set(KS::HatuSyoriId.At(1), "2024120708050112").SetZen(KS::HatuSyoriBamei.At(1), "カチウマ");
       },
       [](const KishuPaneTexts& t) { return t.HatsuWin; }, "2024年12月７日 京都12Ｒ カチウマ"},
      {"a GI win",
       [](RecordBuilder& b) {
         b.Set(KS::SaikinJyusyoId.At(1), "2025122806050811").SetZen(KS::SaikinJyusyoRyakusyo6.At(1), "有馬記念");
         b.Set(KS::SaikinJyusyoGradeCD.At(1), "A").SetZen(KS::SaikinJyusyoBamei.At(1), "ドウデュース");
       },
       [](const KishuPaneTexts& t) { return t.JushouHiduke[0] + " " + t.JushouText[0]; },
       "2025.12.28 ドウデュース騎乗 有馬記念（ＧⅠ）勝利"},
      {"a graded win of an unknown grade",
       [](RecordBuilder& b) {
         b.Set(KS::SaikinJyusyoId.At(2), "2025050405020611").SetZen(KS::SaikinJyusyoRyakusyo6.At(2), "特別");
         b.Set(KS::SaikinJyusyoGradeCD.At(2), "E").SetZen(KS::SaikinJyusyoBamei.At(2), "ウマ");
       },
       [](const KishuPaneTexts& t) { return t.JushouText[1]; }, "ウマ騎乗 特別（）勝利"},
      {"licence withdrawn", [](RecordBuilder& b) { b.Set(KS::DelKubun, "1").Set(KS::DelDate, "20190301"); },
       [](const KishuPaneTexts& t) { return t.KishuIntaiNen; }, "2019"},
      {"a record made after its year shows the year's last day",
       [](RecordBuilder& b) { b.Set(Head::MakeDate, "20270105"); },
       [](const KishuPaneTexts& t) { return t.KonPeriod + " " + t.SakuText; }, "2026年 ～12月31日 2025年"},
      {"a record of this year", [](RecordBuilder&) {},
       [](const KishuPaneTexts& t) { return t.KonPeriod + " " + t.SakuText; }, "2026年 ～12月10日 2025年"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Jockey("01001", "武　豊");
    c.set(b);
    KishuPaneTexts t;
    ASSERT_TRUE(MakeKishuPaneTexts(b.Build(), t));
    EXPECT_EQ(c.field(t), c.expected);
  }
}

TEST(KishuPaneTexts, CareerLinesAndRates) {
  struct Case {
    const char* name;
    std::vector<int> flat, jump;
    int variant;
    const char* line;
    std::array<std::string, 3> rates;
  } cases[] = {
      {"all races add both", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 0, "6.3.2.11 （22戦，6勝）", {" 27", " 41", " 50"}},
      {"flat only", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 1, "5.3.2.10 （20戦，5勝）", {" 25", " 40", " 50"}},
      {"jump only", {5, 3, 2, 1, 1, 8}, {1, 0, 0, 0, 0, 1}, 2, "1.0.0.1 （2戦，1勝）", {" 50", " 50", " 50"}},
      {"no rides", {}, {}, 0, "0.0.0.0 （0戦，0勝）", {" 0", " 0", " 0"}},
      {"every ride won", {7}, {}, 1, "7.0.0.0 （7戦，7勝）", {"100", "100", "100"}},
      {"rounded half up", {1, 1, 0, 0, 0, 6}, {}, 1, "1.1.0.6 （8戦，1勝）", {" 13", " 25", " 25"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Jockey("01001", "武　豊");
    b.Set(KS::ChakuKaisuHeichi.At(3), CountSet(c.flat)).Set(KS::ChakuKaisuSyogai.At(3), CountSet(c.jump));
    KishuPaneTexts t;
    ASSERT_TRUE(MakeKishuPaneTexts(b.Build(), t));
    EXPECT_EQ(t.KishuZenText[c.variant], c.line);
    EXPECT_EQ(t.KishuZenRate[c.variant], c.rates);
  }
}

TEST(KishuPaneTexts, ARecordWithCountsThatAreNotNumbersIsRefused) {
  RecordBuilder b = Jockey("01001", "武　豊");
  b.Set(KS::ChakuKaisuKyori.At(2, 4), std::string(36, ' '));
  KishuPaneTexts t;
  t.Name = "前の騎手";
  EXPECT_FALSE(MakeKishuPaneTexts(b.Build(), t));
  EXPECT_EQ(t.Name, "前の騎手");
}

// The program with two jockeys in the 2026 file, one of them also in 2025
// under another name, and the clock on 13 December 2026.
class KishuFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    RecordBuilder take = Jockey("01001", "武　豊");
    take.Set(KS::ChakuKaisuHeichi.At(1), CountSet({30, 20, 10, 5, 5, 30}));
    take.Set(KS::ChakuKaisuJyo.At(1, 9), CountSet({3, 2, 1, 0, 0, 4}));   // 東京, flat
    take.Set(KS::ChakuKaisuJyo.At(1, 10), CountSet({1, 0, 0, 0, 0, 0}));  // 東京, jump
    take.Set(KS::ChakuKaisuKyori.At(1, 1), CountSet({4, 0, 0, 0, 0, 1}));
    take.Set(KS::ChakuKaisuHeichi.At(3), CountSet({4000, 3000, 2000, 1000, 1000, 9000}));
    take.Set(KS::ChakuKaisuSyogai.At(3), CountSet({10, 0, 0, 0, 0, 10}));
    RecordBuilder lemaire = Jockey("05339", "Ｃ．ルメール");
    lemaire.Set(KS::TozaiCD, "2").SetZen(KS::ChokyosiRyakusyo, "").Set(KS::KisyuNameKana, "ﾙﾒｰﾙ ｸﾘｽﾄﾌ");
    test_jockeys::FileJockeys("2026", {take.Build(), lemaire.Build()});
    test_jockeys::FileJockeys("2025", {Jockey("01001", "昔の武　豊", 2025, "20251231").Build()});
  }
  TKishuForm& F() { return *KishuForm; }
};

TEST_F(KishuFormTest, TwoJockeysComparedAsOfADate) {
  struct Case {
    const char* name;
    const char* code1;
    const char* code2;
    const char* asOf;
    const char* right;
    const char* left;
  } cases[] = {
      {"this year's records", "01001", "05339", "20261213", "武　豊", "Ｃ．ルメール"},
      {"last year's file for a date of last year", "01001", "05339", "20250601", "昔の武　豊", "Ｃ．ルメール"},
      {"a year without a file falls back to this year", "05339", "01001", "20231213", "Ｃ．ルメール", "武　豊"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowKishu(c.code1, c.code2, c.asOf);
    EXPECT_TRUE(F().Visible);
    EXPECT_EQ(KishuOpen, 1);
    EXPECT_EQ(F().Panel1.KishumeiLbl.Caption, c.right);
    EXPECT_EQ(F().Panel2.KishumeiLbl.Caption, c.left);
    EXPECT_EQ(F().Panel2.KShouritsuLbl0.Caption, "単勝率");
  }
  ShowKishu("01001", "05339", "20261213");
  const KishuPanelControls& p = F().Panel1;
  EXPECT_EQ(p.KNenreiLbl.Caption, "（ﾀｹ･ﾕﾀｶ　５７歳）");
  EXPECT_EQ(p.KNenreiLbl.Left, p.KishumeiLbl.Left + p.KishumeiLbl.Width + 5);
  EXPECT_EQ(p.KUmareLbl.Caption, "1969年３月15日生まれ");
  EXPECT_EQ(p.KShozokuLbl.Caption, "美浦 フリー");
  EXPECT_EQ(p.KHatsuLbl.Caption, "初騎乗　");
  EXPECT_EQ(p.JushouLbl.Caption, "最近の重賞勝利");
  EXPECT_EQ(p.KZenLbl.Caption, "［総合］全4010.3000.2000.11010 （20020戦，4010勝）");
  EXPECT_EQ(p.KShouritsuLbl.Caption, " 20%");
  EXPECT_EQ(p.KKonnendoLbl.Caption, "今年度（2026年 ～12月10日）");
  EXPECT_EQ(p.KSakunendoLbl.Caption, "昨年度（2025年）");
  EXPECT_EQ(p.KZenKLbl.Caption.substr(0, 2), "全");
  EXPECT_EQ(p.KonRows[0]->Caption.substr(0, 4), "東京");
  EXPECT_EQ(F().Panel2.KShozokuLbl.Caption, "栗東 フリー");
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
    KishuKubun = 1;
    ShowKishu("01001", "05339", "20261213");
    if (c.course) ut::MouseDown(c.course == 2 ? F().Panel2.HirachiBtn : F().Panel1.ShougaiBtn, 2, 2);
    if (c.chakudo) ut::MouseDown(F().Panel1.KyoriBtn, 2, 2);
    for (KishuPanelControls* p : {&F().Panel1, &F().Panel2}) {
      EXPECT_EQ(p->KZenLbl.Caption.substr(0, std::string(c.zen).size()), c.zen);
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
  ut::MouseDown(F().Panel1.AllBtn, 2, 2);
  EXPECT_EQ(F().Panel1.KonRows[0]->Caption,
            "東京" + *FormatChakuRate(CountSet({3, 2, 1, 0, 0, 4}), CountSet({1, 0, 0, 0, 0, 0})));
  EXPECT_TRUE(F().Panel2.AllBtn.Checked());
}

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
    EXPECT_EQ(p->KZenLbl.Caption.substr(0, std::string("［障害］全").size()), "［障害］全");
    EXPECT_EQ(p->KonRows[0]->Caption.substr(0, 4), "芝短");
  }
}

TEST_F(KishuFormTest, OneJockeyAloneAndJockeysWithoutARecord) {
  ShowKishu("01001", "", "20261213");
  EXPECT_EQ(F().Panel2.KishumeiLbl.Caption, "");
  EXPECT_EQ(F().Panel2.KShouritsuLbl0.Caption, "");
  EXPECT_EQ(F().Panel2.KonRows[0]->Caption, "");
  ut::Click(F().HitoriBtn);
  ut::Click(F().Panel2.TansakuBtn);
  EXPECT_EQ(KishuOpen, 1);
  EXPECT_EQ(F().Panel1.KishumeiLbl.Caption, "武　豊");

  ShowKishu("05339", "01001", "20261213");
  ut::Click(F().HitoriBtn);
  EXPECT_EQ(KishuPaneCode[2], "");
  EXPECT_EQ(F().Panel2.KishumeiLbl.Caption, "");
  EXPECT_EQ(F().Panel1.KishumeiLbl.Caption, "Ｃ．ルメール");
  // The right "★" hands its jockey to the explorer, which stands in for
  // the window until it closes.
  ut::Click(F().Panel1.TansakuBtn);
  EXPECT_EQ(KishuTansakuPane, 1);
  EXPECT_EQ(KishuOpen, 2);
  EXPECT_EQ(Kishu2Form->From.code, "05339");
  EXPECT_EQ(Kishu2Form->KishumeiLbl.Caption, "Ｃ．ルメール");
  EXPECT_FALSE(F().Visible);
  EXPECT_TRUE(UIReady);
  ShowKishu("01001", "05339", "20261213");
  EXPECT_FALSE(Kishu2Form->Visible);
  EXPECT_EQ(KishuOpen, 1);
  EXPECT_TRUE(F().Visible);

  // A left jockey without a record: told, and the right one shown alone.
  EXPECT_EQ(MessageShownBy([] { ShowKishu("01001", "09999", "20261213"); }),
            std::vector<std::string>{"この騎手のデータは、登録されていません。"});
  EXPECT_EQ(KishuPaneCode[2], "");
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Panel1.KishumeiLbl.Caption, "武　豊");
  EXPECT_EQ(F().Panel2.KishumeiLbl.Caption, "");
  // A right jockey without a record: told, and the window closes.
  EXPECT_EQ(MessageShownBy([] { ShowKishu("09999", "01001", "20261213"); }),
            std::vector<std::string>{"この騎手のデータは、登録されていません。"});
  EXPECT_FALSE(F().Visible);
  EXPECT_EQ(KishuOpen, 0);
  EXPECT_TRUE(UIReady);
}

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
    RecordBuilder b = Jockey("01001", "武　豊");
    b.Set(KS::TozaiCD, c.tozai).Set(KS::DelKubun, c.del).Set(KS::DelDate, c.year);
    test_jockeys::FileJockeys("2026", {b.Build()});
    ShowKishu("01001", "", "20261213");
    EXPECT_EQ(F().Panel1.IntaiLbl.Caption, c.text);
    if (c.left >= 0) {
      EXPECT_EQ(F().Panel1.IntaiLbl.Left, c.left);
    }
  }
}

TEST_F(KishuFormTest, ATooLongReadingKeepsItsOwnHalf) {
  RecordBuilder b = Jockey("01001", "長い長い長い長い長い長い名前騎手");
  b.Set(KS::KisyuNameKana, "ﾅｶﾞｲﾅｶﾞｲﾅﾏｴ ｷｼｭｼﾞｭｳﾛｳ");
  RecordBuilder c = Jockey("01002", "長い長い長い長い長い長い名前騎手");
  c.Set(KS::KisyuNameKana, "ﾅｶﾞｲﾅｶﾞｲﾅﾏｴｷｼｭｼ");
  test_jockeys::FileJockeys("2026", {b.Build(), c.Build()});
  ShowKishu("01001", "01001", "20261213");
  EXPECT_EQ(F().Panel1.KNenreiLbl.Caption, "（ｷｼｭｼﾞｭｳﾛｳ　５７歳）");
  EXPECT_EQ(F().Panel2.KNenreiLbl.Caption, "（ﾅｶﾞｲﾅｶﾞｲﾅﾏｴ　５７歳）");
  ShowKishu("01002", "", "20261213");
  EXPECT_EQ(F().Panel1.KNenreiLbl.Caption, "（５７歳）");
}

}  // namespace
}  // namespace tavrin
