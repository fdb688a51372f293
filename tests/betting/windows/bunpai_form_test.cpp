#include "betting/windows/bunpai_form.h"

#include <gtest/gtest.h>

#include "betting/windows/entry.h"
#include "core/message_windows.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/betting/windows/kaime_form_fixture.h"

namespace tavrin {
namespace {

// The ticket window of a 10-runner race with quinella odds a*100+b (a < b)
// and a box of horses 1, 2 and 3 selected.
class BunpaiFormTest : public KaimeFormTest {
 protected:
  void SetUp() override {
    KaimeFormTest::SetUp();
    ResetOddsState();
    for (int a = 1; a <= 10; ++a) {
      for (int b = a + 1; b <= 10; ++b) UmarenArr[UmarenIndex(a, b)] = std::to_string(a * 100 + b);
    }
    KaimeBox = 1;
    KaimeMulti = 0;
    KaimeFormation = 0;
    ShowForm();
    PickKind(kUmaren);
    Click(0, {1, 2, 3});
  }
  void TearDown() override {
    ResetOddsState();
    KaimeBox = 0;
    KaimeFormTest::TearDown();
  }

  // Presses "分配→" with the budget and runs act in the window.
  // A button of the exacta question is pressed first when given.
  void InWindow(const std::string& budget, std::function<void(TBunpaiForm&)> act, const char* answer = nullptr) {
    ut::EnterText(Form().KakekinEdit, budget);
    ut::ModalScript script;
    if (answer) script.Press("TSelectForm", answer);
    script.Then("TBunpaiForm", [&](ui::TForm& f) {
      EXPECT_TRUE(BunpaiOpen);
      act(static_cast<TBunpaiForm&>(f));
    });
    ut::Click(Form().BunpaiBtn);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_FALSE(BunpaiOpen);
    EXPECT_EQ(BunpaiForm, nullptr);
  }
  static std::vector<std::string> MemoLines(const TBunpaiForm& w) { return w.BunpaiMemo.Lines.Items(); }
};

TEST_F(BunpaiFormTest, ThePlanIsEnteredAsSingleTicketsWithTheirStakes) {
  InWindow("4", [&](TBunpaiForm& w) {
    EXPECT_EQ(w.Caption, "配当が均一になるように資金を分配");
    EXPECT_EQ(w.Left, Form().Left + Form().BunpaiBtn.Left + 3);
    EXPECT_EQ(MemoLines(w),
              (std::vector<std::string>{"資金 400円", "", "合成オッズ 2.6倍", "", "馬連：軸馬１番から",
                                        "相手馬２番に200円掛けて 2040円の予定配当", "相手馬３番に100円掛けて 1030円の予定配当",
                                        "馬連：軸馬２番から", "相手馬３番に100円掛けて 2030円の予定配当"}));
    ut::Click(w.NyuuryokuBtn);
  });
  EXPECT_EQ(DialogResult, ui::mrOk);
  EXPECT_EQ(KaimeSaveLst, (std::vector<std::string>{"101", "馬連　普0102", "2", "", "馬連　普0103", "1", "",
                                                    "馬連　普0203", "1", ""}));
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"馬連:１－２", "↑200円", "馬連:１－３", "↑100円", "馬連:２－３",
                                                   "↑100円"}));
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…400円");
  EXPECT_EQ(Form().KakekinEdit.Text(), "");
  EXPECT_TRUE(sys::FileExists(KaimeFilePath()));
  EXPECT_TRUE(KaimeExists);
}

// The plan of a box entered with "→" went in beside the box, and the total
// counted the budget twice: the plan takes the box's place, unless the box
// is marked as voted.
TEST_F(BunpaiFormTest, TheEnteredPlanTakesThePlaceOfTheTicketsItWasMadeFrom) {
  for (const bool voted : {false, true}) {
    SCOPED_TRACE(voted ? "voted" : "not voted");
    Form().Close();
    sys::DeleteFile(KaimeFilePath());
    ShowForm();
    PickKind(kTansho);
    Click(0, {7});
    Add("3");  // another ticket stays
    PickKind(kUmaren);
    ut::Click(Form().UmaClearBtn1);
    Click(0, {1, 2, 3});
    Add("");
    ASSERT_EQ(ListLines().size(), 4u);
    EXPECT_EQ(ListLines()[2], "馬連:ボックス１,２,３[３頭３点]");
    if (voted) {
      Form().KaimeLst.SetItemIndex(2);
      ut::ModalScript script;
      script.Press("TKakuninForm", "HaiBtn");
      ut::Click(Form().SumiBtn);
    }
    InWindow("4", [&](TBunpaiForm& w) { ut::Click(w.NyuuryokuBtn); });
    std::vector<std::string> saved = {"101", "単勝　07", "3", ""};
    std::vector<std::string> shown = {"単勝:７ウマ7", "↑300円"};
    if (voted) {
      saved.insert(saved.end(), {"馬連　ボ03010203", "1", "○"});
      shown.insert(shown.end(), {"馬連:ボックス１,２,３[３頭３点]", "↑各100円【投票済み】"});
    }
    saved.insert(saved.end(), {"馬連　普0102", "2", "", "馬連　普0103", "1", "", "馬連　普0203", "1", ""});
    shown.insert(shown.end(), {"馬連:１－２", "↑200円", "馬連:１－３", "↑100円", "馬連:２－３", "↑100円"});
    EXPECT_EQ(KaimeSaveLst, saved);
    EXPECT_EQ(ListLines(), shown);
    EXPECT_EQ(Form().GoukeiLbl.Caption, voted ? "金額合計…1,000円" : "金額合計…700円");
    EXPECT_EQ(*sys::ReadLines(KaimeFilePath()), saved);
  }
}

// Combinations the budget did not reach once went in with the default stake.
TEST_F(BunpaiFormTest, CombinationsTheBudgetDidNotReachAreNotEntered) {
  KaimeTanka = "5";
  InWindow("2", [&](TBunpaiForm& w) {
    EXPECT_EQ(MemoLines(w)[2], "この資金では、全ての買い目に掛け金が掛けられません。");
    ut::Click(w.NyuuryokuBtn);
  });
  EXPECT_EQ(KaimeSaveLst, (std::vector<std::string>{"101", "馬連　普0102", "1", "", "馬連　普0103", "1", ""}));
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…200円");
  KaimeTanka = "1";
}

// An empty budget field splits 30 units at once and then shows them,
// selected, so that the next key types a budget over them (a box once
// asked first and split nothing).
TEST_F(BunpaiFormTest, AnEmptyBudgetFieldSplitsTheDefaultBudgetAndShowsIt) {
  for (const char* empty : {"", "  "}) {
    SCOPED_TRACE(std::string("\"") + empty + "\"");
    InWindow(empty, [&](TBunpaiForm& w) {
      EXPECT_EQ(MemoLines(w)[0], "資金 3000円");
      EXPECT_EQ(Form().KakekinEdit.Text(), "30");
      ut::PressKey(w, ui::VK_ESCAPE);
    });
    EXPECT_EQ(Form().KakekinEdit.Text(), "30");
    EXPECT_TRUE(Form().KakekinEdit.AllSelected());
    EXPECT_EQ(Form().ActiveControl, &Form().KakekinEdit);
    ut::TypeChar(Form(), '5');
    EXPECT_EQ(Form().KakekinEdit.Text(), "5");
  }
}

TEST_F(BunpaiFormTest, ClosingEntersNothing) {
  InWindow("30", [&](TBunpaiForm& w) {
    EXPECT_EQ(MemoLines(w)[0], "資金 3000円");
    ut::PressKey(w, ui::VK_ESCAPE);
  });
  EXPECT_EQ(DialogResult, ui::mrCancel);
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_TRUE(Form().Showing());
  EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
}

// A re-plan that stops leaves no plan; entering then once saved an empty
// list and marked the race as having tickets.
TEST_F(BunpaiFormTest, ARePlanThatStopsLeavesNothingToEnter) {
  InWindow("6", [&](TBunpaiForm& w) {
    UmarenArr[UmarenIndex(2, 3)] = "";
    EXPECT_EQ(MessageShownBy([] { CallLink(BettingEntry.BunpaiKeisan, 1); }).front(), "オッズが取り込まれていないか、");
    EXPECT_TRUE(MemoLines(w).empty());
    ut::Click(w.NyuuryokuBtn);
  });
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
  EXPECT_FALSE(KaimeExists);
}

// The re-plan after fetching odds once crashed on a two-axis trio or
// trifecta whose axis horse had been scratched meanwhile: the refreshed lists
// let go of its row and the plan read an empty axis list. It is refused,
// naming the horse, and nothing is entered.
TEST_F(BunpaiFormTest, ARePlanWhoseAxisWasScratchedIsRefusedAndEntersNothing) {
  for (int k = 1; k <= kSanrenpukuCount; ++k) SanrenpukuArr[k] = "300";
  for (int k = 1; k <= kSanrentanCount; ++k) SanrentanArr[k] = "900";
  KaimeBox = 0;
  for (int kind : {kSanrenpuku, kSanrentan}) {
    SCOPED_TRACE(kind);
    PickKind(kind);
    for (ui::TButton* clear : Form().UmaClearBtns) ut::Click(*clear);
    Click(0, {3});
    Click(1, {5});
    Click(2, {1, 2});
    InWindow("6", [&](TBunpaiForm& w) {
      ASSERT_FALSE(MemoLines(w).empty());
      IjouArr[3] = 1;
      Form().RefreshKaimeUmaLists();
      EXPECT_EQ(MessageShownBy([] { CallLink(BettingEntry.BunpaiKeisan, 1); }).front(),
                "軸馬の３番 ウマ3 は出走取消となりました。");
      EXPECT_TRUE(MemoLines(w).empty());
      // A second fetch says the same.
      EXPECT_EQ(MessageShownBy([] { CallLink(BettingEntry.BunpaiKeisan, 1); }).front(),
                "軸馬の３番 ウマ3 は出走取消となりました。");
      ut::Click(w.NyuuryokuBtn);
    });
    EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
    EXPECT_FALSE(sys::FileExists(KaimeFilePath()));
    IjouArr[3] = 0;
    Form().RefreshKaimeUmaLists();
  }
}

TEST_F(BunpaiFormTest, ARePlanKeepsTheExactaAxisAndFinalOddsAreNotFetchedAgain) {
  for (int k = 1; k <= kUmatanCount; ++k) UmatanArr[k] = "150";
  KaimeBox = 0;
  PickKind(kUmatan);
  ut::Click(Form().UmaClearBtn1);
  Click(0, {1, 2});
  Click(1, {4, 5});
  InWindow("12", [&](TBunpaiForm& w) {
    EXPECT_EQ(MemoLines(w)[4], "馬単：２着軸馬４番から");
    CallLink(BettingEntry.BunpaiKeisan, 1);
    EXPECT_EQ(MemoLines(w)[4], "馬単：２着軸馬４番から");
    OddsKakutei = true;
    OddsKubun = "5";
    const std::vector<std::string> before = MemoLines(w);
    EXPECT_EQ(MessageShownBy([&] { ut::Click(w.OddsKoushinBtn); }),
              std::vector<std::string>{"すでに最終確定オッズを取得しています。"});
    EXPECT_EQ(MemoLines(w), before);
    ut::Click(w.TojiruBtn);
  }, "S1Btn");  // "２着馬"
  EXPECT_EQ(BunpaiJiku, 2);
}

}  // namespace
}  // namespace tavrin
