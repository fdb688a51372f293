// The bracket-quinella dialog: the ticket of a selection, its refusals, and
// the dialog opened from the ticket window.
#include <gtest/gtest.h>

#include "betting/windows/wakuren_form.h"
#include "sys/fs.h"
#include "tests/betting/windows/kaime_form_fixture.h"

namespace tavrin {
namespace {

// Drives the bracket-quinella dialog by simulated presses, starting at the button of the ticket
// window that the base fixture shows. A test opens a race of a chosen size, sets the global bet
// switches, shows the ticket window and then works in the dialog through InDialog. What the dialog
// leaves behind is checked after it has closed, in the ticket window and in the global KaimeBox,
// KaimeFormation and KaimeSaveLst.
class WakurenFormTest : public KaimeFormTest {
 protected:
  // Opens the dialog from the ticket window and runs act in it.
  void InDialog(std::function<void(TWakurenForm&)> act) {
    ut::ModalScript script;
    // The handler has to be queued before the click, because it runs while the dialog is up.
    script.Then("TWakurenForm", [&](ui::TForm& f) { act(static_cast<TWakurenForm&>(f)); });
    ut::Click(Form().WakuBtn);
    // A step still pending means the dialog did not open and act's checks were skipped.
    EXPECT_EQ(script.Pending(), 0u);
  }
  static std::vector<int> Rows(const PickList& l) {
    std::vector<int> out;
    for (int r : l.SelectedRows()) out.push_back(r + 1);
    return out;
  }
};

TEST_F(WakurenFormTest, EightRunnersHaveNoBracketQuinella) {
  OpenRace(8);
  ShowForm();
  EXPECT_EQ(MessageShownBy([&] { ut::Click(Form().WakuBtn); }),
            (std::vector<std::string>{"８頭立て以下のレースのため、枠連の発売はありません。",
                                      "馬連で購入なさってください。"}));
}

TEST_F(WakurenFormTest, AllPartnersLeaveOutASingleAxisBracket) {
  // With 9 runners bracket 3 holds one horse and cannot pair with itself, while bracket 8 holds
  // two; with 18 runners bracket 1 holds two.
  const struct {
    int runners, axis;
    std::vector<int> partners;
  } cases[] = {{9, 3, {1, 2, 4, 5, 6, 7, 8}}, {9, 8, {1, 2, 3, 4, 5, 6, 7, 8}}, {18, 1, {1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const auto& c : cases) {
    OpenRace(c.runners);
    KaimeBox = 0;
    ShowForm();
    InDialog([&](TWakurenForm& w) {
      ut::Select(w.WakuLst1, c.axis - 1);
      ut::Click(w.SounagashiBtn2);
      EXPECT_EQ(Rows(w.WakuLst2), c.partners) << c.runners << " runners, axis " << c.axis;
      const int other = c.axis == 1 ? 2 : 1;
      ut::Select(w.WakuLst1, other - 1);  // a second axis moves the axis
      EXPECT_EQ(Rows(w.WakuLst1), std::vector<int>{other});
      ut::PressKey(w, ui::VK_ESCAPE);
    });
    Form().Close();
  }
  // Leaving by Escape adds no ticket, so the list keeps its one line.
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
}

TEST_F(WakurenFormTest, TheBoxSwitchSetsTheTicketWindowToo) {
  OpenRace(12);
  KaimeBox = 0;
  // Starts switched on so that the box switch has a formation to turn off.
  KaimeFormation = 1;
  ShowForm();
  PickKind(kUmaren);
  InDialog([&](TWakurenForm& w) {
    // A partner is picked first, so the empty list below is the work of the switch.
    ut::Select(w.WakuLst2, 3);
    ut::MouseDown(w.BoxChkLbl, 2, 2);
    EXPECT_EQ(KaimeBox, 1);
    EXPECT_EQ(w.WakuGrid1.Caption, "ﾎﾞｯｸｽ");
    EXPECT_FALSE(w.WakuLst2.Enabled);
    EXPECT_TRUE(Rows(w.WakuLst2).empty());
    EXPECT_EQ(w.BoxLbl.Caption, "ボックス");
    ut::CloseByTitleBar(w);
  });
  EXPECT_TRUE(Form().BoxChk.Checked());
  EXPECT_EQ(KaimeFormation, 0);
  EXPECT_FALSE(Form().FormationChk.Checked());
  EXPECT_EQ(Form().Header(0), "ボックス(18頭まで)");
}

TEST_F(WakurenFormTest, AnAddedTicketJoinsTheWindowsListAndClosesTheDialog) {
  OpenRace(12);
  KaimeBox = 0;
  ShowForm();
  ui::TModalResult result = ui::mrNone;
  InDialog([&](TWakurenForm& w) {
    EXPECT_EQ(w.WakuLst1.Items[4], " ５枠");
    ut::Select(w.WakuLst1, 4);
    ut::Select(w.WakuLst2, 0);
    ut::Select(w.WakuLst2, 2);
    EXPECT_EQ(MessageShownBy([&] {
                ut::EnterText(w.KakekinEdit, "abc");
                ut::Click(w.TsuikaBtn);
              }).front(),
              "金額欄が「0」か、数字以外の文字が");
    // The stake counts units of 100 yen: 12 gives 1,200 yen a ticket, and the two tickets 1-5 and
    // 3-5 make 2,400.
    ut::EnterText(w.KakekinEdit, "12");
    ut::Click(w.TsuikaBtn);
    result = w.ModalResult;
  });
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(ListLines(), (std::vector<std::string>{"枠連:５流し１,３へ", "↑各1,200円"}));
  EXPECT_EQ(KaimeSaveLst, (std::vector<std::string>{"101", "枠連　流05020103", "12", ""}));
  EXPECT_EQ(Form().GoukeiLbl.Caption, "金額合計…2,400円");
  EXPECT_TRUE(sys::FileExists(KaimeFilePath()));
}

}  // namespace
}  // namespace tavrin
