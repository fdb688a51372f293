// The trainer window: two trainers side by side, the 総 平 障 buttons of
// both panels, one trainer alone, and trainers without a record.
#include "explorers/windows/chou_form.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/run_state.h"
#include "explorers/chou_texts.h"
#include "explorers/windows/person_windows.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"

namespace tavrin {
namespace {

using test_jockeys::CountSet;
using test_trainers::Trainer;

// The program on 13 December 2026 with two trainers in this year's file,
// one of them in last year's under another name.
class ChouFormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The clock is replaced before UpdateNowStamp, which takes the program's present time from it.
    // The ages and years in practice expected below depend on this date.
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    RecordBuilder umezawa = Trainer("01001", "梅沢　和雄");
    // Block 3 is the career and block 1 this year. Flat and jump counts are kept in separate
    // fields, and the window adds them for 総.
    umezawa.Set(CH::ChakuKaisuHeichi.At(3), CountSet({1500, 1200, 1000, 900, 800, 4000}));
    umezawa.Set(CH::ChakuKaisuSyogai.At(3), CountSet({10, 5, 5, 0, 0, 20}));
    umezawa.Set(CH::ChakuKaisuHeichi.At(1), CountSet({30, 20, 10, 5, 5, 30}));
    umezawa.Set(CH::ChakuKaisuJyo.At(1, 9), CountSet({3, 2, 1, 0, 0, 4}));   // 東京, flat
    umezawa.Set(CH::ChakuKaisuJyo.At(1, 10), CountSet({1, 0, 0, 0, 0, 0}));  // 東京, jump
    umezawa.Set(CH::SaikinJyusyoId.At(1), "2025122806050811").SetZen(CH::SaikinJyusyoRyakusyo6.At(1), "有馬記念");
    umezawa.Set(CH::SaikinJyusyoGradeCD.At(1), "A").SetZen(CH::SaikinJyusyoBamei.At(1), "レイカオル");
    RecordBuilder yajima = Trainer("01002", "矢島　芳人");
    yajima.Set(CH::TozaiCD, "2").Set(CH::ChokyosiNameKana, "ﾔｼﾞﾏ ﾖｼﾄ").Set(CH::BirthDate, "19610320");
    // The records are kept in a member so that a test which deletes the year file can write it
    // again.
    thisYear_ = {umezawa.Build(), yajima.Build()};
    FileThisYear();
    // Only the first trainer is in last year's file, so a date in 2025 finds him under the old
    // name while the second has to come from this year's file.
    test_trainers::FileTrainers("2025", {Trainer("01001", "昔の梅沢", 2025, "20251231").Build()});
  }
  void FileThisYear() { test_trainers::FileTrainers("2026", thisYear_); }
  std::vector<std::string> thisYear_;
  TChouForm& F() { return *ChouForm; }
  // Cuts the caption to the byte length of text, so a caption can be compared by its beginning
  // alone. A shorter caption is returned whole and simply fails the comparison.
  static std::string Head(const ui::TLabel& label, const char* text) {
    return label.Caption.substr(0, std::string(text).size());
  }
};

TEST_F(ChouFormTest, TwoTrainersSideBySide) {
  struct Case {
    const char* name;
    const char* code1;
    const char* code2;
    const char* asOf;
    const char* right;
    const char* left;
  } cases[] = {
      {"this year's records", "01001", "01002", "20261213", "梅沢　和雄", "矢島　芳人"},
      {"last year's file for a date of last year", "01001", "01002", "20250601", "昔の梅沢", "矢島　芳人"},
      {"a year without a file falls back to this year", "01002", "01001", "20231213", "矢島　芳人", "梅沢　和雄"},
  };
  // The fallback works for each trainer separately. For 20250601 the right panel uses the 2025
  // file and the left one this year's; for 20231213 there is no year file, so both use this
  // year's.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowChou(c.code1, c.code2, c.asOf);
    EXPECT_TRUE(F().Visible);
    EXPECT_EQ(ChouOpen, 1);
    EXPECT_EQ(F().Panel1.NameLbl.Caption, c.right);
    EXPECT_EQ(F().Panel2.NameLbl.Caption, c.left);
    EXPECT_EQ(F().Panel2.ShouritsuLbl0.Caption, "単勝率");
  }
  // Opened again because the last case left the two trainers in swapped panels.
  ShowChou("01001", "01002", "20261213");
  const ChouPanelControls& p = F().Panel1;
  // Born on 15 March 1951, he is 75 on 13 December 2026. The space in the kana name is shown as a
  // middle dot.
  EXPECT_EQ(p.NenreiLbl.Caption, "（ｳﾒｻﾞﾜ･ｶｽﾞｵ　７５歳）");
  EXPECT_EQ(p.NenreiLbl.Left, p.NameLbl.Left + p.NameLbl.Width + 5);
  EXPECT_EQ(p.UmareLbl.Caption, "1951年３月15日生まれ");
  EXPECT_EQ(p.ShozokuLbl.Caption, "美浦");
  // The first year counts as one: 2026 - 1993 + 1 = 34.
  EXPECT_EQ(p.HatsuLbl.Caption, "調教師初免許 1993年（34年目）");
  EXPECT_EQ(p.JushouLbl.Caption, "最近の重賞勝利");
  // The date is the first eight digits of the race id, 20251228.
  EXPECT_EQ(p.JHidukeLbl[0]->Caption, "2025.12.28");
  EXPECT_EQ(p.JRaceLbl[0]->Caption, "レイカオル出走 有馬記念（ＧⅠ）勝利");
  // Flat and jump together: 1500+10, 1200+5 and 1000+5, then 900+800+4000 and 0+0+20 for the rest,
  // 5720. That makes 9440 runs, and 1510 wins of them round to 16%.
  EXPECT_EQ(p.ZenLbl.Caption, "［総合］全1510.1205.1005.5720 （9440戦，1510勝）");
  EXPECT_EQ(p.ShouritsuLbl.Caption, " 16%");
  // The closing day is the record's make date, 10 December, not the clock's 13 December.
  EXPECT_EQ(p.KonnendoLbl.Caption, "今年度（2026年 ～12月10日）");
  EXPECT_EQ(p.SakunendoLbl.Caption, "昨年度（2025年）");
  EXPECT_EQ(Head(p.ZenKLbl, "全"), "全");
  // The expected text comes from the same formatter, so this checks which counts reach the row. 東京
  // is the first row although its counts are the ninth and tenth in the record: the rows have an
  // order of their own.
  EXPECT_EQ(p.KonRows[0]->Caption,
            "東京" + *FormatChakuRate(CountSet({3, 2, 1, 0, 0, 4}), CountSet({1, 0, 0, 0, 0, 0})));
  EXPECT_EQ(Head(*p.SakuRows[9], "函館"), "函館");
  EXPECT_EQ(F().Panel2.ShozokuLbl.Caption, "栗東");
  EXPECT_EQ(F().Panel2.NenreiLbl.Caption, "（ﾔｼﾞﾏ･ﾖｼﾄ　６５歳）");
}

TEST_F(ChouFormTest, TheCourseButtonsSwitchBothPanelsWithoutReadingAgain) {
  struct Case {
    const char* name;
    std::function<ui::TRadioButton&(TChouForm&)> press;  // none: as opened
    std::uint8_t kubun;
    const char* zen;
  } cases[] = {
      {"all races as opened", nullptr, 1, "［総合］全"},
      {"flat, pressed in the left panel", [](TChouForm& f) -> ui::TRadioButton& { return f.Panel2.HirachiBtn; }, 2,
       "［平地］全"},
      {"jump, pressed in the right panel", [](TChouForm& f) -> ui::TRadioButton& { return f.Panel1.ShougaiBtn; }, 3,
       "［障害］全"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written again in each round, because the round before deleted it.
    FileThisYear();
    ShowChou("01001", "01002", "20261213");
    // The store's file is gone: a switch shows what the panels read.
    ASSERT_TRUE(sys::DeleteFile(YearFilePath(JraDataDir, "CH", "2026")));
    // One press in either panel must change both, so the cases press different sides.
    if (c.press) ut::MouseDown(c.press(F()), 2, 2);
    EXPECT_EQ(ChouKubun, c.kubun);
    for (ChouPanelControls* p : {&F().Panel1, &F().Panel2}) {
      EXPECT_EQ(Head(p->ZenLbl, c.zen), c.zen);
      ui::TRadioButton* buttons[] = {&p->AllBtn, &p->HirachiBtn, &p->ShougaiBtn};
      for (int m = 1; m <= 3; ++m) EXPECT_EQ(buttons[m - 1]->Checked(), m == c.kubun) << m;
    }
    EXPECT_NE(F().Panel1.NameLbl.Caption, "");
    // Closing puts the choice back to 総, so the next case starts from all races again.
    F().Close();
    EXPECT_EQ(ChouKubun, 1);
    EXPECT_EQ(ChouOpen, 0);
  }
  // Flat in both panels: 東京's flat counts alone.
  FileThisYear();
  ShowChou("01001", "", "20261213");
  ut::MouseDown(F().Panel1.HirachiBtn, 2, 2);
  // The empty second argument stands for no jump counts, so the jump win included under 総 is
  // missing here.
  EXPECT_EQ(F().Panel1.KonRows[0]->Caption, "東京" + *FormatChakuRate(CountSet({3, 2, 1, 0, 0, 4}), ""));
  EXPECT_EQ(F().Panel1.ZenLbl.Caption, "［平地］全1500.1200.1000.5700 （9400戦，1500勝）");
  // A race's jump card opens the window on jump races.
  F().Close();
  // The choice is made by the call itself, without a press, and again sets the buttons of both
  // panels.
  ShowChouForRace("01002", "障", "20261213");
  EXPECT_TRUE(F().Panel1.ShougaiBtn.Checked());
  EXPECT_TRUE(F().Panel2.ShougaiBtn.Checked());
  EXPECT_EQ(Head(F().Panel1.ZenLbl, "［障害］全"), "［障害］全");
}

TEST_F(ChouFormTest, OneTrainerAloneAndTrainersWithoutARecord) {
  ShowChou("01001", "", "20261213");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  EXPECT_EQ(F().Panel2.ShouritsuLbl0.Caption, "");
  EXPECT_EQ(F().Panel2.KonRows[0]->Caption, "");
  // With nobody on the left the button has nothing to remove, and the right trainer must stay.
  ut::Click(F().HitoriBtn);
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "梅沢　和雄");

  ShowChou("01002", "01001", "20261213");
  ut::Click(F().HitoriBtn);
  EXPECT_EQ(ChouPaneCode[2], "");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "矢島　芳人");

  // A left trainer without a record: told, and the right one shown alone.
  EXPECT_EQ(MessageShownBy([] { ShowChou("01001", "09999", "20261213"); }),
            std::vector<std::string>{"この調教師のデータは、登録されていません。"});
  // The pane's code is cleared too, not only its labels.
  EXPECT_EQ(ChouPaneCode[2], "");
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "梅沢　和雄");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "");
  // A right trainer without a record: told; that panel shows nobody.
  EXPECT_EQ(MessageShownBy([] { ShowChou("09999", "01001", "20261213"); }),
            std::vector<std::string>{"この調教師のデータは、登録されていません。"});
  // The left trainer does not move over: the right panel stays empty beside him.
  EXPECT_EQ(ChouPaneCode[1], "");
  EXPECT_TRUE(F().Visible);
  EXPECT_EQ(F().Panel1.NameLbl.Caption, "");
  EXPECT_EQ(F().Panel1.KonRows[0]->Caption, "");
  EXPECT_EQ(F().Panel2.NameLbl.Caption, "梅沢　和雄");
  EXPECT_TRUE(UIReady);

  // "★" names the panel for the explorer; without a trainer it does nothing.
  ChouExplorePane = 0;
  // The right pane lost its code above, so the press leaves the 0 just set. The left panel still
  // has a trainer and gives 2.
  ut::Click(F().Panel1.StarBtn);
  EXPECT_EQ(ChouExplorePane, 0);
  ut::Click(F().Panel2.StarBtn);
  EXPECT_EQ(ChouExplorePane, 2);
  EXPECT_TRUE(UIReady);
}

TEST_F(ChouFormTest, RetirementTexts) {
  struct Case {
    const char* name;
    const char* tozai;
    const char* del;
    const char* date;
    const char* text;
    // The label's expected position; -1 means that it is not checked, as there is no text to
    // place.
    int left;
  } cases[] = {
      {"revoked in a year", "1", "1", "20190301", "2019年引退", 316},
      {"revoked without a year", "2", "1", "00000000", "引退", 357},
      {"licensed", "1", "0", "00000000", "", -1},
      {"a local trainer never retires here", "3", "1", "20190301", "", -1},
  };
  // The year is taken from the first four digits of DelDate, and all zeros leave the text without
  // one. TozaiCD 3 gives no text even with DelKubun 1 and a date.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder b = Trainer("01001", "梅沢　和雄");
    b.Set(CH::TozaiCD, c.tozai).Set(CH::DelKubun, c.del).Set(CH::DelDate, c.date);
    // This replaces the file from SetUp with a single record, built from the default trainer with
    // three fields set anew.
    test_trainers::FileTrainers("2026", {b.Build()});
    ShowChou("01001", "", "20261213");
    EXPECT_EQ(F().Panel1.IntaiLbl.Caption, c.text);
    if (c.left >= 0) {
      EXPECT_EQ(F().Panel1.IntaiLbl.Left, c.left);
    }
  }
}

}  // namespace
}  // namespace tavrin
