// The balance breakdown handed to the output window: the question about the
// amounts, the rows it gets, and saving them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betting/balance_page.h"
#include "betting/balance_tab.h"
#include "betting/shuushi_breakdown.h"
#include "betting/shuushi_output.h"
#include "core/main_form.h"
#include "core/output_form.h"
#include "core/settings.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/shuushi_fixture.h"

namespace tavrin {
namespace {

// Adds to the balance tab fixture one race day with one winning bet, and the steps that lead from
// a breakdown to the output window.
class ShuushiOutputTest : public ShuushiTabTest {
 protected:
  void SetUp() override {
    ShuushiTabTest::SetUp();
    ut::Select(MainForm->MainPage, MainForm->ShuushiSht);
    Race("20261213");
    // Two units of 100 yen on horse 3 to win, which gives the 200円 expected in the win row below.
    Tickets("202612130611", {"101", MakeKaimeTanFuku(KaimeBet::kTansho, 3), "2", "○"});
  }
  void ShowBetTypes() {
    // Item 7 is the breakdown by bet type. It is set before the click because the handler builds
    // whichever breakdown is chosen at that moment.
    ShuushiKoumoku = 7;
    ShuushiKoushinBtnClick();
    ASSERT_TRUE(ShuushiShown);
  }
  // Clicks the output button answering the amounts question with button
  // (S1Btn as is, S2Btn masked), then acts on the output window.
  void Output(const char* button, const std::function<void(TOutputForm&)>& act) {
    // The answers are queued before the click, in the order the windows open, since the click does
    // not return until the modal windows are closed.
    ut::ModalScript script;
    script.Press("TSelectForm", button);
    script.Then("TOutputForm", [&](ui::TForm& form) {
      // Runs while the window is still open; the click on TojiruBtn after it closes the window and
      // lets the outer click return.
      act(static_cast<TOutputForm&>(form));
      ut::Click(static_cast<TOutputForm&>(form).TojiruBtn);
    });
    ut::Click(Tab().IOutputBtn);
    // Nothing left in the script proves that both the question and the output window really
    // appeared.
    EXPECT_EQ(script.Pending(), 0u);
  }
};

TEST_F(ShuushiOutputTest, WithoutABreakdownTheButtonSaysWhatItDoes) {
  EXPECT_EQ(MessageShownBy([] { ut::Click(Tab().IOutputBtn); }),
            (std::vector<std::string>{"このボタンを押すと、年間収支集計結果を",
                                      "ファイルに保存したり、印刷することができます。"}));
}

TEST_F(ShuushiOutputTest, TheWindowGetsTheHeaderTheRowsAndTheTotal) {
  ShowBetTypes();
  struct Case {
    const char* button;
    bool asIs;
    std::string purchase;  // of the win row, as saved in CSV
  };
  const Case cases[] = {{"S1Btn", true, "200円"}, {"S2Btn", false, "*****円"}};
  for (const Case& c : cases) {
    // Copied out inside the callback, because the form is only at hand while its window is open.
    std::string caption;
    std::vector<std::vector<std::string>> rows;
    Output(c.button, [&](TOutputForm& form) {
      caption = form.Caption;
      rows = form.Rows();
    });
    EXPECT_EQ(ShuushiOutputAsIs, c.asIs);
    EXPECT_EQ(caption, "年間収支集計結果の出力");
    ASSERT_EQ(rows.size(), 10u);  // header, eight bet types, total
    EXPECT_EQ(rows[0][0], " 馬券の種類");
    EXPECT_EQ(rows[9][0], " 2026年合計");
    // Compares only the start of the win row, so the payout and the later columns do not matter
    // here. The length is counted in bytes, which suits the multi-byte text.
    EXPECT_EQ(OutputCsvLines(rows)[1].substr(0, std::string("単勝,").size() + c.purchase.size()),
              "単勝," + c.purchase);
  }
}

TEST_F(ShuushiOutputTest, ClosingTheQuestionShowsNoWindow) {
  ShowBetTypes();
  ut::ModalScript script;
  // No step for TOutputForm follows, as closing the question must end the matter.
  script.Close("TSelectForm");
  ut::Click(Tab().IOutputBtn);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(ShuushiOutputTest, SavingTellsWhetherTheFileWasWritten) {
  ShowBetTypes();
  struct Case {
    std::string path;
    bool written;
  };
  // The second path lies in folders that do not exist, so writing the file fails.
  const Case cases[] = {{dir_.Path() + "/out.csv", true}, {dir_.Path() + "/missing/folder/out.csv", false}};
  for (const Case& c : cases) {
    std::vector<std::string> said;
    Output("S1Btn", [&](TOutputForm& form) {
      // A second script, for the file dialog that opens from within the output window.
      ut::ModalScript script;
      script.PickFile(c.path);
      said = MessageShownBy([&] { ut::Click(form.CsvBtn); });
    });
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], c.written ? "ファイルに保存しました。" : "ファイルに保存できませんでした。") << c.path;
    const auto saved = sys::ReadLines(c.path);
    EXPECT_EQ(saved.has_value(), c.written);
    // The saved header has lost the leading space that the window's own row carries.
    if (saved) EXPECT_EQ((*saved)[0], "馬券の種類,購入金額,払い戻し金額,回収率,購入Ｒ数,的中Ｒ数,的中率");
  }
}

}  // namespace
}  // namespace tavrin
