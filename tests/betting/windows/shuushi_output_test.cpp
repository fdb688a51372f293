// The balance breakdown handed to the export window: the question about the
// amounts, the lines it writes, and a file that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/windows/balance_page.h"
#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_breakdown.h"
#include "betting/windows/shuushi_output.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/output_sources.h"
#include "core/settings.h"
#include "exchange/windows/output_form.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/windows/shuushi_fixture.h"

namespace tavrin {
namespace {

class ShuushiOutputTest : public ShuushiTabTest {
 protected:
  void SetUp() override {
    ShuushiTabTest::SetUp();
    ut::Select(MainForm->MainPage, MainForm->ShuushiSht);
    Race("20261213");
    Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "2", "○"});
  }
  void ShowBetTypes() {
    ShuushiKoumoku = 7;
    ShuushiKoushinBtnClick();
    ASSERT_TRUE(ShuushiShown);
  }
  // Clicks the output button answering the amounts question with button
  // (S1Btn as is, S2Btn masked), then acts on the output window.
  void Output(const char* button, const std::function<void(TOutputForm&)>& act) {
    ut::ModalScript script;
    script.Press("TSelectForm", button);
    script.Then("TOutputForm", [&](ui::TForm& form) {
      act(static_cast<TOutputForm&>(form));
      ut::Click(static_cast<TOutputForm&>(form).TojiruBtn);
    });
    ut::Click(Tab().IOutputBtn);
    EXPECT_EQ(script.Pending(), 0u);
  }
};

// Without a breakdown on the screen the button said what it does but not
// what to do first: it names the button that shows the breakdown, after
// which the output goes on to its question.
TEST_F(ShuushiOutputTest, WithoutABreakdownTheButtonSaysToShowOneFirst) {
  const std::vector<std::string> told = {"このボタンを押すと、年間収支集計結果を",
                                         "ファイルに保存したり、印刷することができます。",
                                         "先に、項目を選んで「表示」ボタンを押してください。"};
  const auto output = [] { ut::Click(Tab().IOutputBtn); };
  EXPECT_EQ(Tab().ShuushiKoushinBtn.Caption, "表示");
  EXPECT_EQ(MessageShownBy(output), told);
  ut::Click(Tab().ShuushiKoushinBtn);
  ASSERT_TRUE(ShuushiShown);
  {
    ut::ModalScript script;
    script.Close("TSelectForm");
    output();
    EXPECT_EQ(script.Pending(), 0u);
  }
  ut::MouseDown(Tab().ShuukeiMarkChk, 2, 2);  // the count-all setting empties the breakdown
  ASSERT_FALSE(ShuushiShown);
  EXPECT_EQ(Tab().ShuushiKoushinBtn.Caption, "表示");
  EXPECT_EQ(MessageShownBy(output), told);
}

TEST_F(ShuushiOutputTest, TheWindowWritesTheBreakdownAsShownOrMasked) {
  ShowBetTypes();
  struct Case {
    const char* button;
    bool asIs;
    std::string winRow;  // of the saved CSV
  };
  const Case cases[] = {{"S1Btn", true, "単勝　,200,900,450,1,1,100"}, {"S2Btn", false, "単勝　,???,???,450,1,1,100"}};
  for (const Case& c : cases) {
    const std::string path = dir_.Path() + "/out" + std::to_string(c.asIs) + ".csv";
    std::string caption;
    Output(c.button, [&](TOutputForm& form) {
      caption = form.Caption;
      EXPECT_EQ(form.Route(), kRouteText);
      ut::Click(form.HouhouCsvBtn);
      ut::ModalScript script;
      script.PickFile(path);
      ut::Click(form.ShutsuryokuBtn);
      EXPECT_EQ(host.FileDialogs.back().fileName, "収支" + TodayStr + "-8.csv");
    });
    EXPECT_EQ(KingakuSonomama, c.asIs);
    EXPECT_EQ(caption, "年間収支集計結果の出力");
    const auto saved = sys::ReadLines(path);
    ASSERT_TRUE(saved.has_value());
    ASSERT_GE(saved->size(), 12u);
    EXPECT_EQ((*saved)[2], "馬券の種類,購入金額,払戻金額,回収率,購入Ｒ,的中Ｒ,的中率");
    EXPECT_EQ((*saved)[3], c.winRow);
    EXPECT_EQ((*saved)[11].substr(0, std::string("2026年合計,").size()), "2026年合計,");
  }
}

TEST_F(ShuushiOutputTest, ClosingTheQuestionShowsNoWindow) {
  ShowBetTypes();
  ut::ModalScript script;
  script.Close("TSelectForm");
  ut::Click(Tab().IOutputBtn);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(ShuushiOutputTest, AFileThatCannotBeWrittenIsToldAndTheWindowStays) {
  ShowBetTypes();
  const std::string path = dir_.Path() + "/missing/folder/out.txt";
  std::vector<std::string> said;
  Output("S1Btn", [&](TOutputForm& form) {
    ut::ModalScript script;
    script.PickFile(path);
    said = MessageShownBy([&] { ut::Click(form.ShutsuryokuBtn); });
    EXPECT_TRUE(form.Visible);
  });
  EXPECT_EQ(said, (std::vector<std::string>{"ファイルに保存できませんでした。", path}));
  EXPECT_FALSE(sys::FileExists(path));
}

}  // namespace
}  // namespace tavrin
