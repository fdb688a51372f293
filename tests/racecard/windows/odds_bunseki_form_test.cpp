// The odds analysis window's grid and its refresh button.
#include "racecard/windows/odds_bunseki_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/run_state.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Sets up a card of three runners directly in the global tables, without a store or a load.
// CardOrder maps each row to the runner of the same number, so grid row n is runner n.
class OddsBunsekiTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    RunnerCount = 3;
    for (int n = 1; n <= 3; ++n) {
      WakubanArr[n] = static_cast<std::uint8_t>(n);
      UmaNameArr[n] = "ウマ";
      CardOrder[n] = n;
    }
  }
};

TEST_F(OddsBunsekiTest, GridShowsSnapshotsGradesAndScratchedRunners) {
  Tan70DispArr[1] = "12.0";
  Tan50DispArr[1] = "10.0";
  TanOddsDispArr[1] = " 4.0";
  OddsHendouArr[1] = "Ｓ";
  OddsHendouArr[2] = "Ｄ";
  IjouArr[3] = 1;
  OddsKakutei = true;
  OddsSource = 2;
  OddsTimeCode = "";
  TOddsBunsekiForm form;
  FillOddsBunsekiGrid(form);
  // The odds are flagged final here, yet the caption calls them predicted: OddsSource decides it.
  EXPECT_EQ(form.OBOddsLbl.Caption, "単勝オッズ…予想オッズ");
  EXPECT_EQ(form.OddsGrid.Cells(3, 0), "70分前");
  // Figures are right-aligned in five columns, so "12.0" gets one leading space.
  EXPECT_EQ(form.OddsGrid.Cells(3, 1), " 12.0");
  EXPECT_EQ(form.OddsGrid.Cells(4, 1), " 10.0");
  EXPECT_EQ(form.OddsGrid.Cells(5, 1), "  4.0");
  EXPECT_EQ(form.OddsGrid.Cells(11, 1), "*Ｓ*");
  EXPECT_EQ(form.OddsGrid.Cells(11, 2), "-Ｄ-");
  // A non-zero entry in IjouArr puts the name in brackets and replaces the figures in columns 9
  // and 10 with 消.
  EXPECT_EQ(form.OddsGrid.Cells(2, 3), "(ウマ)");
  EXPECT_EQ(form.OddsGrid.Cells(9, 3), " 消");
  EXPECT_EQ(form.OddsGrid.Cells(10, 3), " 消");
}

TEST_F(OddsBunsekiTest, RefreshWithFinalOddsOnlySaysSo) {
  OddsKakutei = true;
  OddsKubun = "5";
  UIReady = true;
  std::vector<std::string> lines;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& form) {
    lines = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  TOddsBunsekiForm form;
  // The handler is called directly, without showing the window. The used-up script proves that the
  // message appeared.
  form.OKoushinBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(lines, std::vector<std::string>{"すでに最終確定オッズを取得しています。"});
}

}  // namespace
}  // namespace tavrin
