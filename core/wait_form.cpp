/*
 * Drives one shared busy window for nested brackets of long work. The outermost BeginWait shows
 * it, saves the cursor and UIReady and clears UIReady; deeper ones stack the message. The last
 * EndWait closes the window and restores UIReady, while the cursor comes back in FormCloseQuery.
 * WaitPump, called from inside the work, delivers messages and repaints at a limited pace.
 * WaitForm must exist before BeginWait or WaitPump is called.
 */
#include "core/wait_form.h"

#include "core/all_forms.h"
#include "core/companion_windows.h"
#include "core/dummy_form.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "core/window_placement.h"
#include "ui/application.h"

namespace tavrin {

namespace {

void UpdateForm(ui::TForm* form) {
  if (form) form->Update();
}

void NormalForm(ui::TForm* form) {
  if (form) form->SetWindowState(ui::wsNormal);
}

}  // namespace

TWaitForm::TWaitForm() : ui::TForm("TWaitForm") {
  Caption = "少しお待ち下さい";
  OwnerWindow = DummyForm;
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  SetClientWidth(333);
  SetClientHeight(118);
  MessageLbl.Top = 27;
  MessageLbl.Font.Color = ui::clWhite;
  MessageLbl.Font.Height = 16;
  MessageLbl.Font.Style = ui::fsBold;
  Label2.Top = 69;
  Label2.Font.Color = ui::clWhite;
  SetProgress("");
  OnShow = [this] { FormShow(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  OnResize = [this] { FormResize(); };
  OnActivate = [this] { Repaint(); };
}

void TWaitForm::SetMessage(const std::string& text) {
  MessageLbl.SetCaption(text);
  MessageLbl.Left = (ClientWidth() - MessageLbl.Width + 1) / 2;
}

void TWaitForm::SetProgress(const std::string& text) {
  if (text.empty()) {
    Label2.SetCaption("少しお待ち下さい");
    Label2.Left = 94;
    return;
  }
  Label2.SetCaption(text);
  Label2.Left = (ClientWidth() - Label2.Width + 1) / 2;
}

void TWaitForm::FormShow() {
  ui::Screen->SetCursor(ui::crHourGlass);
  // Stays off until FormClose turns it on again.
  if (MainForm) MainForm->Timer.SetEnabled(false);
  CenterOnActiveWindow(*this);
  LowerLivePanel();
  if (MainForm) MainForm->ShowHint = false;
}

void TWaitForm::FormCloseQuery(bool& canClose) {
  // A close during work is refused and only recorded, so the window stays up until the work has
  // polled WaitCancel and unwound. EndWait brings the depth to 0 before its own Close, which
  // therefore passes.
  if (WaitDepth > 0 && WaitCancelArmed) {
    SetMessage("処理をキャンセルしています");
    Repaint();
    WaitCancel = true;
    canClose = false;
    return;
  }
  if (MainForm) MainForm->ShowHint = true;
  ui::Screen->SetCursor(WaitSavedCursor);
}

void TWaitForm::FormClose(ui::TCloseAction&) {
  if (MainForm) {
    MainForm->Timer.SetEnabled(true);
    MainForm->Repaint();
  }
  CallLink(Companions.RaceDayTick);
}

void TWaitForm::FormResize() { FollowDialogResize(*this, WaitResizeGuard, wasMinimized_); }

void BeginWait(const std::string& message) {
  // Five levels need four saved messages, which is the size of WaitMsgStack. Deeper brackets are
  // only counted, so that their EndWait calls still pair up.
  if (WaitDepth >= 5) {
    ++WaitOverflow;
    return;
  }
  if (WaitDepth >= 1) {
    // At depth 1 the outer message goes to index 0; EndWait, back at depth 1, reads index 0 again.
    WaitMsgStack[WaitDepth - 1] = WaitForm->MessageLbl.Caption;
    WaitForm->SetMessage(message);
    WaitForm->Repaint();
    ++WaitDepth;
    return;
  }
  WaitForm->SetMessage(message);
  WaitForm->SetProgress("");
  // FormResize hands this guard to FollowDialogResize; it is up for resizes raised while the
  // window is being shown.
  WaitResizeGuard = true;
  WaitDepth = 1;
  // Must come before Show, because FormShow sets the hourglass, which would otherwise be saved as
  // the cursor to return to.
  WaitSavedCursor = ui::Screen->Cursor();
  WaitCancelArmed = true;
  WaitCancel = false;
  WaitForm->Show();
  WaitForm->Repaint();
  WaitResizeGuard = false;
  WaitStartTick = WaitRepaintTick = WaitSelfRepaintTick = ProgramTick();
  WaitSavedUIReady = UIReady;
  UIReady = false;
}

void EndWait() {
  // The uncounted levels are the innermost, so they are closed before any real level.
  if (WaitOverflow > 0) {
    --WaitOverflow;
    return;
  }
  if (WaitDepth == 0) return;
  --WaitDepth;
  if (WaitDepth > 0) {
    WaitForm->Repaint();
    WaitForm->SetMessage(WaitMsgStack[WaitDepth - 1]);
    return;
  }
  // The user may have minimised the program during the work; the main and sub windows come back
  // with the busy window.
  if (WaitForm->WindowState() == ui::wsMinimized) {
    WaitForm->SetWindowState(ui::wsNormal);
    NormalForm(MainForm);
    RestoreSubWindows();
  }
  WaitForm->Show();
  ui::Application->ProcessMessages();
  WaitCancelArmed = false;
  WaitForm->Close();
  ui::Application->ProcessMessages();
  ui::TForm* active = ui::Screen->ActiveForm();
  if (active && active != WaitForm) {
    if (WaitFullRepaint)
      active->Repaint();
    else
      active->Update();
  }
  // Restored last, so that input delivered by the ProcessMessages calls above still meets handlers
  // that test UIReady while it is false.
  UIReady = WaitSavedUIReady;
}

void WaitPump() {
  if (!WaitForm->Visible) {
    // Without the busy window the same pace: queued messages and timers at
    // every call, the host's input every few milliseconds, the windows
    // painted about ten times a second.
    ui::Application->DeliverMessagesEvery(kWaitInputMs);
    const std::uint32_t t = ProgramTick();
    // The unsigned difference holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is 32.
    if (static_cast<std::uint32_t>(t - WaitSelfRepaintTick) >= kWaitSelfRepaintMs) {
      ui::Application->PaintWindows();
      WaitSelfRepaintTick = t;
    }
    return;
  }
  // Queued messages and timers at every call, the host's input every few
  // milliseconds; the windows are painted about ten times a second, and
  // when the busy window's caption moves on.
  ui::Application->DeliverMessagesEvery(kWaitInputMs);
  // The messages just delivered may have closed the window.
  if (!WaitForm->Visible) return;
  std::uint32_t t = ProgramTick();
  // A tick below the start restarts the caption count, so the plain subtraction below cannot wrap.
  if (t < WaitStartTick) WaitStartTick = t;
  bool captionChanged = false;
  if (t - WaitStartTick >= 500) {
    static const char* const kCaptions[] = {"そのままお待ち下さい。", "そのままお待ち下さい。。",
                                            "そのままお待ち下さい。。。"};
    // Steps every 500 ticks: 500 gives index 0, 1000 gives 1, 1500 gives 2 and 2000 gives 0 again.
    const char* caption = kCaptions[((t - WaitStartTick - 500) / 500) % 3];
    captionChanged = WaitForm->Caption != caption;
    WaitForm->Caption = caption;
  }
  if (static_cast<std::uint32_t>(t - WaitRepaintTick) >= 50) {
    UpdateForm(MainForm);
    for (ui::TForm* form : CallLink(Companions.OpenCompanions)) UpdateForm(form);
    // The busy window keeps its own pace below.
    if (ui::TForm* active = ui::Screen->ActiveForm(); active != WaitForm) UpdateForm(active);
    WaitRepaintTick = t;
  }
  if (captionChanged || static_cast<std::uint32_t>(t - WaitSelfRepaintTick) >= kWaitSelfRepaintMs) {
    ui::Application->PaintWindows();
    WaitSelfRepaintTick = t;
  }
}

void ResetWaitGlobals() {
  // Only the pointer is cleared; the window itself is not released here.
  WaitForm = nullptr;
  WaitDepth = 0;
  WaitMsgStack = {};
  WaitCancel = WaitCancelArmed = WaitResizeGuard = false;
  WaitSavedCursor = 0;
  WaitSavedUIReady = false;
  WaitStartTick = WaitRepaintTick = WaitSelfRepaintTick = 0;
  WaitFullRepaint = false;
  WaitOverflow = 0;
}

}  // namespace tavrin
