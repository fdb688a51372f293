/*
 * Exercises forms as windows: modal loops, closing, keyboard routing, activation, size and input
 * blocking. ShowModal does not return until something ends its loop, so a test first queues its
 * answers in a ModalScript, which the loop then takes in order. A modal window without a fitting
 * answer throws UnansweredModal instead of waiting. Other tests act on shown forms directly or
 * post input and let ProcessMessages deliver it.
 */
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "ui/controls.h"
#include "ui/message_box.h"

using namespace ui;

namespace {

class TAskForm : public TForm {
 public:
  TAskForm() : TForm("TAskForm") {
    Caption = "質問";
    OkBtn.ModalResult = mrOk;
    NoBtn.ModalResult = mrCancel;
    // Escape presses the button marked Cancel, and its ModalResult then ends ShowModal with
    // mrCancel.
    NoBtn.Cancel = true;
    Msg.SetCaption("よろしいですか");
  }
  TLabel Msg{this, "Msg"};
  TButton OkBtn{this, "OkBtn"};
  TButton NoBtn{this, "NoBtn"};
};

class TOwnerForm : public TForm {
 public:
  TOwnerForm() : TForm("TOwnerForm") {}
  TButton GoBtn{this, "GoBtn"};
  TEdit Edit1{this, "Edit1"};
};

}  // namespace

class FormTest : public HeadlessTest {};

TEST_F(FormTest, ButtonModalResultEndsTheModalLoop) {
  TAskForm ask;
  ut::ModalScript script;
  script.Press("TAskForm", "OkBtn");
  EXPECT_EQ(ask.ShowModal(), mrOk);
  EXPECT_FALSE(ask.Visible);
  EXPECT_TRUE(Screen->ModalForms().empty());
}

TEST_F(FormTest, CloseQueryCanRefuseAModalResult) {
  TAskForm ask;
  int queries = 0;
  // The count is raised before it is compared, so the first query refuses (1 > 1 is false) and the
  // second allows. The refused OkBtn result leaves the loop running for the NoBtn answer, and
  // OnClose runs only for the close that goes through.
  ask.OnCloseQuery = [&](bool& canClose) { canClose = ++queries > 1; };
  std::vector<TCloseAction> closes;
  ask.OnClose = [&](TCloseAction& a) { closes.push_back(a); };
  ut::ModalScript script;
  script.Press("TAskForm", "OkBtn").Press("TAskForm", "NoBtn");
  EXPECT_EQ(ask.ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  EXPECT_EQ(closes.size(), 1u);
}

TEST_F(FormTest, TitleBarAndEscapeGiveCancel) {
  TAskForm ask;
  ut::ModalScript script;
  // One answer for each of the two ShowModal calls below: the title bar ends the first, Escape the
  // second. It also shows that a form can be shown modally again after it closed.
  script.Close("TAskForm").Key("TAskForm", VK_ESCAPE);
  EXPECT_EQ(ask.ShowModal(), mrCancel);
  EXPECT_EQ(ask.ShowModal(), mrCancel);
}

TEST_F(FormTest, UnansweredModalFailsAtOnceNamingTheWindowAndItsText) {
  TAskForm ask;
  try {
    ask.ShowModal();
    FAIL() << "no exception";
  } catch (const UnansweredModal& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("TAskForm"), std::string::npos) << what;
    EXPECT_NE(what.find(U8(u8"質問")), std::string::npos) << what;
    EXPECT_NE(what.find(U8(u8"よろしいですか")), std::string::npos) << what;
  }
  // The exception has to undo the modal state on its way out; a form left visible or still listed
  // as modal would block others.
  EXPECT_FALSE(ask.Visible);
  EXPECT_TRUE(Screen->ModalForms().empty());
}

TEST_F(FormTest, WrongWindowClassInTheScriptFails) {
  TAskForm ask;
  ut::ModalScript script;
  script.Press("TOtherForm", "OkBtn");
  EXPECT_THROW(ask.ShowModal(), UnansweredModal);
}

TEST_F(FormTest, NestedModalWindowsAnswerInOrder) {
  TOwnerForm owner;
  TAskForm inner;
  TModalResult innerResult = mrNone;
  // The inner loop runs inside the click handler, while the owner's own loop is still waiting. Its
  // answer must therefore come second in the script, after the press that opens it.
  owner.GoBtn.OnClick = [&] { innerResult = inner.ShowModal(); };
  owner.GoBtn.ModalResult = mrOk;
  ut::ModalScript script;
  script.Press("TOwnerForm", "GoBtn").Press("TAskForm", "NoBtn");
  EXPECT_EQ(owner.ShowModal(), mrOk);
  EXPECT_EQ(innerResult, mrCancel);
}

TEST_F(FormTest, ProcessMessagesDeliversAClickDuringALongLoop) {
  TOwnerForm form;
  form.Show();
  bool cancel = false;
  // Declared after the form, so it is destroyed before its parent.
  TButton cancelBtn(&form, "CancelBtn");
  cancelBtn.OnClick = [&] { cancel = true; };
  // Posting only queues the click; nothing happens until ProcessMessages runs, and the first call
  // must deliver it. The bound of 100 keeps the loop from running forever if it never arrives.
  ut::PostClick(cancelBtn);
  int steps = 0;
  while (!cancel && steps < 100) {
    ++steps;
    Application->ProcessMessages();
  }
  EXPECT_TRUE(cancel);
  EXPECT_EQ(steps, 1);
}

TEST_F(FormTest, RemovingKeyboardMessagesDropsQueuedKeysButNotClicks) {
  TOwnerForm form;
  form.KeyPreview = true;
  form.Show();
  int escapes = 0, clicks = 0;
  form.GoBtn.OnClick = [&] { ++clicks; };
  form.OnKeyDown = [&](Word& key, TShiftState) {
    if (key != VK_ESCAPE) return;
    ++escapes;
    // Called while the first Escape is being handled, with the second Escape and the click still
    // queued. The second key is dropped, so the handler runs once, and the click survives.
    Application->RemoveKeyboardMessages();
  };
  ut::PostKey(form, VK_ESCAPE);
  ut::PostKey(form, VK_ESCAPE);
  ut::PostClick(form.GoBtn);
  Application->ProcessMessages();
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
  TOwnerForm form;
  form.KeyPreview = true;
  form.Show();
  form.Edit1.SetFocus();
  std::vector<std::string> log;
  form.OnKeyDown = [&](Word& key, TShiftState shift) {
    log.push_back("form");
    // Setting the key to 0 swallows it, so the edit never sees Ctrl+F12. F11 passes through both
    // handlers, which gives form, edit, form.
    if (key == VK_F12 && (shift & ssCtrl)) key = 0;
  };
  form.Edit1.OnKeyDown = [&](Word&, TShiftState) { log.push_back("edit"); };
  ut::PressKey(form, VK_F11);
  ut::PressKey(form, VK_F12, ssCtrl);
  EXPECT_EQ(log, (std::vector<std::string>{"form", "edit", "form"}));
}

TEST_F(FormTest, EnterPressesTheFocusedButtonElseTheDefault) {
  TOwnerForm form;
  TButton defBtn(&form, "DefBtn");
  defBtn.Default = true;
  std::string pressed;
  defBtn.OnClick = [&] { pressed += "def "; };
  form.GoBtn.OnClick = [&] { pressed += "go "; };
  form.Show();
  form.Edit1.SetFocus();
  ut::PressKey(form, VK_RETURN);
  form.GoBtn.SetFocus();
  ut::PressKey(form, VK_RETURN);
  EXPECT_EQ(pressed, "def go ");
}

TEST_F(FormTest, DisabledOrHiddenControlsIgnoreTheUser) {
  TOwnerForm form;
  form.Show();
  int clicks = 0;
  form.GoBtn.OnClick = [&] { ++clicks; };
  form.GoBtn.Enabled = false;
  ut::Click(form.GoBtn);
  // Each state is restored before the next is tried, so each click is stopped by one cause alone:
  // a disabled button, a hidden button, a hidden form.
  form.GoBtn.Enabled = true;
  form.GoBtn.Visible = false;
  ut::Click(form.GoBtn);
  form.GoBtn.Visible = true;
  form.Hide();
  ut::Click(form.GoBtn);
  EXPECT_EQ(clicks, 0);
}

TEST_F(FormTest, FormsFoundByClassAndComponentsByName) {
  auto* form = Application->CreateForm<TOwnerForm>();
  EXPECT_EQ(Screen->FindForm("TOwnerForm"), form);
  // The name is the class name without its leading T.
  EXPECT_EQ(form->Name, "OwnerForm");
  EXPECT_EQ(form->Find<TButton>("GoBtn"), &form->GoBtn);
  // Edit1 exists but is no TButton; a component of another type counts as not found.
  EXPECT_EQ(form->Find<TButton>("Edit1"), nullptr);
  EXPECT_EQ(Application->MainForm(), form);
}

TEST_F(FormTest, ClosingTheMainFormEndsTheRunLoop) {
  auto* form = Application->CreateForm<TOwnerForm>();
  form->GoBtn.OnClick = [form] { form->Close(); };
  // Run() does not return while the main form is open, so the click has to come from inside the
  // loop, through the idle handler.
  host.IdleHandler = [form] {
    ut::Click(form->GoBtn);
    return true;
  };
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_FALSE(form->Visible);
}

TEST_F(FormTest, ActivationFollowsShowAndHide) {
  TOwnerForm a;
  TAskForm b;
  std::vector<std::string> log;
  a.OnActivate = [&] { log.push_back("a+"); };
  a.OnDeactivate = [&] { log.push_back("a-"); };
  b.OnShow = [&] { log.push_back("b show"); };
  b.OnActivate = [&] { log.push_back("b+"); };
  a.Show();
  b.Show();
  b.Hide();
  // OnShow comes before the old form's OnDeactivate, and the new form's OnActivate last. Hiding b
  // gives activation back to a.
  EXPECT_EQ(log, (std::vector<std::string>{"a+", "b show", "a-", "b+", "a+"}));
  EXPECT_EQ(Screen->ActiveForm(), &a);
}

TEST_F(FormTest, ClientSizeExcludesTheFrame) {
  TOwnerForm form;
  form.BorderStyle = bsSingle;
  form.SetClientWidth(1008);
  form.SetClientHeight(671);
  EXPECT_EQ(form.ClientWidth(), 1008);
  EXPECT_EQ(form.ClientHeight(), 671);
  EXPECT_GT(form.Width, 1008);
}

// A window larger than the screen shows whole: cut to the screen at its
// edge, the client area scrolling over the rest; it hears of its new size
// as of a resize. One that fits stays as it is. The same for a modal window.
TEST_F(FormTest, AWindowLargerThanTheScreenIsCutToItAndScrolls) {
  host.ScreenWidth = 1024;
  host.ScreenHeight = 600;
  const struct {
    const char* name;
    int clientWidth, clientHeight, left, top;
    bool modal;
    int width, height, shownLeft, shownTop;  // 0: as designed
  } cases[] = {
      {"fits", 640, 480, 100, 50, false, 0, 0, 100, 50},
      {"too tall", 937, 620, 40, -10, false, 0, 600, 40, 0},
      {"too wide and tall", 1200, 700, 10, 20, false, 1024, 600, 0, 0},
      {"too tall, modal", 937, 620, 40, 30, true, 0, 600, 40, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TOwnerForm form;
    form.BorderStyle = bsSingle;
    form.SetClientWidth(c.clientWidth);
    form.SetClientHeight(c.clientHeight);
    form.Left = c.left;
    form.Top = c.top;
    // Taken before the form is shown, since showing it may cut its size.
    const int designWidth = form.Width, designHeight = form.Height;
    int resizedTo = 0;  // the client height OnResize saw
    form.OnResize = [&] { resizedTo = form.ClientHeight(); };
    int width = 0, height = 0, left = 0, top = 0;
    TPoint extent{};
    // The measurements are taken while the window is up: in the modal case it has already closed
    // when ShowModal returns.
    const auto look = [&] {
      width = form.Width;
      height = form.Height;
      left = form.Left;
      top = form.Top;
      extent = form.ScrollExtent();
    };
    if (c.modal) {
      ut::ModalScript script;
      script.Then("TOwnerForm", [&](TForm& f) {
        look();
        // Without a result here the modal loop would go on to ask for another answer.
        f.ModalResult = mrOk;
      });
      form.ShowModal();
    } else {
      form.Show();
      look();
    }
    EXPECT_EQ(width, c.width ? c.width : designWidth);
    EXPECT_EQ(height, c.height ? c.height : designHeight);
    EXPECT_EQ(left, c.shownLeft);
    EXPECT_EQ(top, c.shownTop);
    // The scroll extent stays the designed client size even when the window was cut.
    EXPECT_EQ(extent.X, c.clientWidth);
    EXPECT_EQ(extent.Y, c.clientHeight);
    // A cut height of 600 leaves 600 less the frame for the client area. Where nothing was cut,
    // OnResize must not run and the 0 stays.
    EXPECT_EQ(resizedTo, c.height ? c.height - form.FrameHeight() : 0);
  }
}

TEST_F(FormTest, MessageBoxIsAnOrdinaryModalWindow) {
  Application->Title = "題";
  ut::ModalScript script;
  std::string shown;
  script.Then("TMessageForm", [&](TForm& f) {
    // The description joins the two lines of the message with " | ".
    shown = DescribeForm(f);
    f.UserKeyDown(VK_RETURN, 0);
  });
  EXPECT_EQ(MessageBox("一行目\n二行目"), mrOk);
  EXPECT_NE(shown.find(U8(u8"一行目 | 二行目")), std::string::npos) << shown;
}

TEST_F(FormTest, WindowsUnderAModalOneTakeNoInputUntilItCloses) {
  TOwnerForm owner;
  owner.Show();
  int clicks = 0;
  owner.GoBtn.OnClick = [&] { ++clicks; };
  TAskForm ask;
  ut::ModalScript script;
  script.Then("TAskForm", [&](TForm& f) {
    ut::Click(owner.GoBtn);
    owner.UserClose();
    EXPECT_TRUE(owner.Visible);
    // Input is blocked for the windows that were there when the modal one started, not for one
    // opened above it.
    TAskForm later;  // shown after the modal one started: takes input
    later.Show();
    int laterClicks = 0;
    later.OkBtn.OnClick = [&] { ++laterClicks; };
    later.OkBtn.UserClick();
    EXPECT_EQ(laterClicks, 1);
    f.Find<TButton>("OkBtn")->UserClick();
  });
  ask.ShowModal();
  EXPECT_EQ(clicks, 0);
  // The same click that was ignored under the modal window counts now that it has closed.
  ut::Click(owner.GoBtn);
  EXPECT_EQ(clicks, 1);
}
