/*
 * Exercises the program's modal message windows through the calls that open them. Each of these
 * calls returns only when its window has closed, so a test first queues its answer in a
 * ModalScript under the window's class name and then makes the call; the queued step runs while
 * the window is up. Texts and defaults reach the windows through globals, set before the call. The
 * last tests check where a window is placed, which window owns it and what reactivating the
 * program does.
 */
#include <string>

#include "core/dummy_form.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

// The three windows of a started program, answered by scripts.
class MessageWindowsTest : public StartedProgramTest {
 protected:
  // Blanks the lines after n as well, so that no text from an earlier case is left in them.
  static void SetLines(int n) {
    for (int i = 1; i <= 10; ++i) *MsgLine(i) = i <= n ? "行" + std::to_string(i) : "";
  }
};

TEST_F(MessageWindowsTest, HeightFollowsTheLineCountAndOnlyTenLinesShow) {
  struct Case {
    int count, shownLines;
  } cases[] = {{0, 0}, {3, 3}, {12, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // All ten lines hold text in every case, so an empty label can only come from the count passed
    // to ShowMessageLines.
    SetLines(10);
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& f) {
      auto& form = static_cast<TPrintForm&>(f);
      // Each line adds 24 pixels. A count of 3 puts the button at 83 and makes the client height
      // 113; a count of 12 gives 299 and 329, so the window keeps growing past the ten lines it
      // can show.
      EXPECT_EQ(form.TojiruBtn.Top, c.count * 24 + 11);
      EXPECT_EQ(form.ClientHeight(), c.count * 24 + 41);
      EXPECT_EQ(form.ClientWidth(), 442);
      for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(form.Label(i)->Caption.empty(), i > c.shownLines) << i;
      EXPECT_TRUE(PrintShown);
      EXPECT_EQ(form.ActiveControl, &form.TojiruBtn);
      form.UserKeyDown(ui::VK_RETURN, 0);
    });
    ShowMessageLines(c.count);
    EXPECT_FALSE(PrintShown);
  }
}

TEST_F(MessageWindowsTest, YesNoAnswers) {
  struct Case {
    const char* name;
    std::function<void(ui::TForm&)> answer;
    // はい is 1 and いいえ is 2; leaving by Esc or the title bar counts as いいえ.
    int expected;
  } cases[] = {
      {"はい", [](ui::TForm& f) { f.Find<ui::TButton>("HaiBtn")->UserClick(); }, 1},
      {"いいえ", [](ui::TForm& f) { f.Find<ui::TButton>("IieBtn")->UserClick(); }, 2},
      {"Y", [](ui::TForm& f) { f.UserKeyDown('Y', 0); }, 1},
      {"N", [](ui::TForm& f) { f.UserKeyDown('N', 0); }, 2},
      {"Esc", [](ui::TForm& f) { f.UserKeyDown(ui::VK_ESCAPE, 0); }, 2},
      {"title bar", [](ui::TForm& f) { f.UserClose(); }, 2},
      {"Enter on the default はい", [](ui::TForm& f) { f.UserKeyDown(ui::VK_RETURN, 0); }, 1},
  };
  SetLines(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ut::ModalScript script;
    script.Then("TKakuninForm", c.answer);
    EXPECT_EQ(AskYesNo(2), c.expected);
    EXPECT_FALSE(KakuninShown);
  }
}

TEST_F(MessageWindowsTest, YesNoWithoutHaiDefaultAnswersEnterWithIie) {
  KakuninHaiDefault = false;
  ut::ModalScript script;
  // The same key answers 1 in the table above, where はい is the default.
  script.Key("TKakuninForm", ui::VK_RETURN);
  EXPECT_EQ(AskYesNo(1), 2);
}

TEST_F(MessageWindowsTest, ChoiceButtonsRunRightToLeftAndKeysFollowTheAnswers) {
  SelCaption1 = "あとで";
  SelCaption2 = "いいえ";
  SelCaption3 = "はい";
  ut::ModalScript script;
  script.Then("TSelectForm", [](ui::TForm& f) {
    auto& form = static_cast<TSelectForm&>(f);
    EXPECT_TRUE(form.S3Btn.Visible);
    EXPECT_FALSE(form.S4Btn.Visible);
    // The first button stands rightmost; the third is 144 pixels to its left.
    EXPECT_EQ(form.S1Btn.Left, 364);
    EXPECT_EQ(form.S3Btn.Left, 220);
    EXPECT_EQ(form.S3Btn.Caption, "はい");
    EXPECT_EQ(form.ActiveControl, &form.S3Btn);
    form.S2Btn.UserClick();
  });
  // The last three arguments are the default button, the answer for Y and the answer for N, with 0
  // for a key that has none. The result is the number of the button chosen.
  EXPECT_EQ(AskChoice(3, 3, 3, 3, 1), 2);

  script.Then("TSelectForm", [](ui::TForm& f) {
    f.UserKeyDown('Y', 0);  // no Y answer: nothing happens
    EXPECT_TRUE(f.Visible);
    f.UserKeyDown('N', 0);
  });
  EXPECT_EQ(AskChoice(3, 3, 1, 0, 1), 1);

  // Esc and the title bar give 0 here, not the answer set for N, so a caller can tell a dismissed
  // window from a chosen button.
  script.Key("TSelectForm", ui::VK_ESCAPE);
  EXPECT_EQ(AskChoice(3, 3, 1, 3, 1), 0);
  script.Close("TSelectForm");
  EXPECT_EQ(AskChoice(3, 3, 1, 3, 1), 0);
  EXPECT_FALSE(SelectShown);
}

TEST_F(MessageWindowsTest, ChoiceDefaultOutsideTwoToFiveFocusesTheFirstButton) {
  for (int def : {0, 1, 6, 2, 5}) {
    SCOPED_TRACE(def);
    ut::ModalScript script;
    script.Then("TSelectForm", [def](ui::TForm& f) {
      auto& form = static_cast<TSelectForm&>(f);
      ui::TButton* want = def >= 2 && def <= 5 ? &form.Button(def) : &form.S1Btn;
      EXPECT_EQ(form.ActiveControl, want);
      form.S1Btn.UserClick();
    });
    AskChoice(1, 5, def, 0, 0);
  }
}

TEST_F(MessageWindowsTest, CentredOnTheActiveWindowAndKeptOnTheScreen) {
  MainForm->Left = 100;
  MainForm->Top = 50;
  ut::ModalScript script;
  script.Then("TPrintForm", [](ui::TForm& f) {
    EXPECT_EQ(f.Left, 100 + MainForm->Width / 2 - f.Width / 2);
    EXPECT_EQ(f.Top, 50 + MainForm->Height / 2 - f.Height / 2);
    f.UserClose();
  });
  ShowMessageLines(2);
  // Centring on this position would put the message past the right edge of the 1920-pixel screen
  // and above its top, so both coordinates are pulled back to the edges.
  MainForm->Left = 1800;
  MainForm->Top = -600;
  script.Then("TPrintForm", [](ui::TForm& f) {
    EXPECT_EQ(f.Left, 1920 - f.Width);
    EXPECT_EQ(f.Top, 0);
    f.UserClose();
  });
  ShowMessageLines(2);
}

TEST_F(MessageWindowsTest, DialogWindowsAreOwnedByTheHiddenOwnerWindow) {
  for (ui::TForm* f : {static_cast<ui::TForm*>(PrintForm), static_cast<ui::TForm*>(KakuninForm),
                       static_cast<ui::TForm*>(SelectForm), static_cast<ui::TForm*>(WaitForm)})
    EXPECT_EQ(f->OwnerWindow, DummyForm) << f->ClassName();
  EXPECT_FALSE(DummyForm->Visible);
  EXPECT_EQ(DummyForm->Caption, "DummyForm");
}

TEST_F(MessageWindowsTest, ReactivatingTheProgramBringsAMinimisedMessageBack) {
  ut::ModalScript script;
  script.Then("TPrintForm", [](ui::TForm& f) {
    f.SetWindowState(ui::wsMinimized);
    ui::Screen->SetCursor(ui::crHourGlass);
    ui::Application->DoActivate();
    EXPECT_EQ(f.WindowState(), ui::wsNormal);
    EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
    f.UserClose();
  });
  ShowMessageLines(1);
}
