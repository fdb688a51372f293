/*
 * Drives the controls of one shown form and records which of their event handlers run. Changes
 * come either from code, through the setters, or from the user, through the ut helpers, and the
 * tests pin down which events each way fires. Most handlers come from Log(), which appends to one
 * shared list, so a comparison checks the order of events as well as their number.
 */
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

using namespace ui;

namespace {

class TBoxForm : public TForm {
 public:
  TBoxForm() : TForm("TBoxForm") {}
  TCheckBox Chk{this, "Chk"};
  TRadioButton R1{this, "R1"};
  TRadioButton R2{this, "R2"};
  TEdit Edit{this, "Edit"};
  TComboBox Combo{this, "Combo"};
  TListBox List{this, "List"};
  // Members are constructed in the order they are declared, and each takes its parent's address.
  // Pages must therefore stay above its sheets, and Sheet2 above its button.
  TPageControl Pages{this, "Pages"};
  TTabSheet Sheet1{&Pages, "Sheet1"};
  TTabSheet Sheet2{&Pages, "Sheet2"};
  TButton OnSheet2{&Sheet2, "OnSheet2"};
};

}  // namespace

class ControlsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TBoxForm>();
    form->Show();
  }
  void TearDown() override {
    // The form goes before the base fixture is torn down, the reverse of SetUp.
    form.reset();
    HeadlessTest::TearDown();
  }
  std::unique_ptr<TBoxForm> form;
  std::vector<std::string> log;
  // The handler keeps its own copy of the text but refers to this fixture's log.
  std::function<void()> Log(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(ControlsTest, CheckedFromCodeFiresOnClickOnlyOnChange) {
  form->Chk.OnClick = Log("chk");
  form->Chk.SetChecked(true);
  // Already checked, so this call is silent. The two entries come from the first call and from the
  // click that clears the box.
  form->Chk.SetChecked(true);
  ut::Click(form->Chk);
  EXPECT_FALSE(form->Chk.Checked());
  EXPECT_EQ(log, (std::vector<std::string>{"chk", "chk"}));
}

TEST_F(ControlsTest, RadioButtonsOfOneParentExcludeEachOther) {
  form->R1.OnClick = Log("r1");
  form->R2.OnClick = Log("r2");
  form->R1.SetChecked(true);
  ut::Click(form->R2);
  // R1 loses its mark without a click event of its own, so "r1" is logged just once.
  EXPECT_FALSE(form->R1.Checked());
  EXPECT_TRUE(form->R2.Checked());
  EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(ControlsTest, EditOnChangeFiresFromCodeAndUserAndMaxLengthKeepsWholeCharacters) {
  form->Edit.OnChange = Log("change");
  form->Edit.SetText("abc");
  form->Edit.SetText("abc");
  form->Edit.MaxLength = 5;
  ut::EnterText(form->Edit, "馬名です");  // 8 bytes; 5 would split a character
  EXPECT_EQ(form->Edit.Text(), "馬名");
  // One change from the first SetText and one from the typed text; setting the same text again
  // adds none.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ControlsTest, ComboUserPickFiresSelectChangeCloseUpButCodeFiresNothing) {
  form->Combo.Items.Add("芝");
  form->Combo.Items.Add("ダート");
  form->Combo.OnSelect = Log("select");
  form->Combo.OnChange = Log("change");
  form->Combo.OnCloseUp = Log("closeup");
  form->Combo.SetItemIndex(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(form->Combo.Text(), "芝");
  ut::Select(form->Combo, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"select", "change", "closeup"}));
  EXPECT_EQ(form->Combo.Text(), "ダート");
}

TEST_F(ControlsTest, ListBoxUserSelectionClicksAndKeysMove) {
  for (const char* s : {"a", "b", "c"}) form->List.Items.Add(s);
  form->List.OnClick = Log("click");
  form->List.SetItemIndex(1);
  EXPECT_TRUE(log.empty());
  ut::Select(form->List, 0);
  ut::PressKey(*form, VK_DOWN);
  ut::PressKey(*form, VK_DOWN);
  ut::PressKey(*form, VK_DOWN);  // already at the end
  // The pick and the first two key presses each log a click (0, 1, 2); the third press moves
  // nothing and logs nothing.
  EXPECT_EQ(form->List.ItemIndex(), 2);
  EXPECT_EQ(log.size(), 3u);
  form->List.Items.Delete(2);
  // Deleting the selected item clears the selection instead of passing it to a neighbour.
  EXPECT_EQ(form->List.ItemIndex(), -1);
}

TEST_F(ControlsTest, OwnerDrawnListBoxDrawsEachVisibleItem) {
  form->List.Style = lbOwnerDrawFixed;
  form->List.ItemHeight = 20;
  form->List.Height = 50;
  for (int i = 0; i < 5; ++i) form->List.Items.Add(std::to_string(i));
  std::vector<int> drawn;
  form->List.OnDrawItem = [&](int i, const TRect& r, TOwnerDrawState) {
    drawn.push_back(i);
    EXPECT_EQ(r.Top, i * 20);
  };
  form->List.Repaint();
  // Items start at 0, 20 and 40 in a height of 50. The third is drawn though only half of it fits;
  // the fourth would start at 60.
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
}

TEST_F(ControlsTest, PageControlFromCodeIsSilentAndUserSwitchCanBeRefused) {
  bool allow = false;
  form->Pages.OnChanging = [&](bool& a) {
    log.push_back("changing");
    a = allow;
  };
  form->Pages.OnChange = Log("change");
  EXPECT_EQ(form->Pages.ActivePage(), &form->Sheet1);
  EXPECT_FALSE(form->OnSheet2.Showing());
  form->Pages.SetActivePage(&form->Sheet2);
  // Back to the first sheet, so the user's pick of Sheet2 below is a real change. Neither switch
  // from code even asks OnChanging.
  form->Pages.SetActivePage(&form->Sheet1);
  EXPECT_TRUE(log.empty());
  // While allow is false the pick logs "changing" alone and the page stays.
  ut::Select(form->Pages, form->Sheet2);
  EXPECT_EQ(form->Pages.ActivePage(), &form->Sheet1);
  allow = true;
  ut::Select(form->Pages, form->Sheet2);
  EXPECT_EQ(form->Pages.ActivePage(), &form->Sheet2);
  EXPECT_TRUE(form->OnSheet2.Showing());
  EXPECT_EQ(log, (std::vector<std::string>{"changing", "changing", "change"}));
}
