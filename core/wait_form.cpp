#include "core/wait_form.h"

#include "betting/kaime_form.h"
#include "core/dummy_form.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "core/window_placement.h"
#include "exchange/old_jravan_form.h"
#include "explorers/banushi_form.h"
#include "explorers/chou2_form.h"
#include "explorers/chou_form.h"
#include "explorers/kettou_form.h"
#include "explorers/kishu2_form.h"
#include "explorers/kishu_form.h"
#include "explorers/shuboba_form.h"
#include "prediction/dogaishi_in_form.h"
#include "racecard/race_day_tick.h"
#include "racecard/shutsuba_form.h"
#include "racecard_view/jikkyou_form.h"
#include "store/jv_download_form.h"
#include "ui/application.h"
#include "views/seiseki_form.h"
#include "views/uma2_form.h"
#include "views/uma_form.h"

namespace tavrin {

namespace {

void UpdateForm(ui::TForm* form) {
  if (form) form->Update();
}

void MinimizeForm(ui::TForm* form) {
  if (form) form->SetWindowState(ui::wsMinimized);
}

void NormalForm(ui::TForm* form) {
  if (form) form->SetWindowState(ui::wsNormal);
}

// The horse window group: the pedigree window, else the explorer, else the horse window.
ui::TForm* HorseGroupWindow() {
  if (KettouOpen) return KettouForm;
  if (Uma2Open) return Uma2Form;
  return UmaForm;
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
  Label2.Left = 94;
  Label2.Top = 69;
  Label2.Font.Color = ui::clWhite;
  Label2.SetCaption("少しお待ち下さい");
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

void TWaitForm::FormShow() {
  ui::Screen->SetCursor(ui::crHourGlass);
  if (MainForm) MainForm->Timer.SetEnabled(false);
  CenterOnActiveWindow(*this);
  LowerLivePanel();
  if (MainForm) MainForm->ShowHint = false;
}

void TWaitForm::FormCloseQuery(bool& canClose) {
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
  RaceDayTick(true);
}

void TWaitForm::FormResize() { FollowDialogResize(*this, WaitResizeGuard, wasMinimized_); }

void FollowDialogResize(const ui::TForm& dialog, bool guard, bool& wasMinimized) {
  bool minimized = dialog.WindowState() == ui::wsMinimized;
  if (!guard) {
    if (minimized)
      MinimizeAllForms(false);
    else if (wasMinimized)
      RestoreAllForms(false);
  }
  wasMinimized = minimized;
}

void BeginWait(const std::string& message) {
  if (WaitDepth >= 5) {
    ++WaitOverflow;
    return;
  }
  if (WaitDepth >= 1) {
    WaitMsgStack[WaitDepth - 1] = WaitForm->MessageLbl.Caption;
    WaitForm->SetMessage(message);
    WaitForm->Repaint();
    ++WaitDepth;
    return;
  }
  WaitForm->SetMessage(message);
  WaitResizeGuard = true;
  WaitDepth = 1;
  WaitSavedCursor = ui::Screen->Cursor();
  WaitCancelArmed = true;
  WaitCancel = false;
  WaitForm->Show();
  WaitForm->Repaint();
  WaitResizeGuard = false;
  WaitStartTick = WaitRepaintTick = ProgramTick();
  WaitSavedUIReady = UIReady;
  UIReady = false;
}

void EndWait() {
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
  UIReady = WaitSavedUIReady;
}

void WaitPump() {
  ui::Application->ProcessMessages();
  if (!WaitForm->Visible) return;
  std::uint32_t t = ProgramTick();
  if (t < WaitStartTick) WaitStartTick = t;
  if (t - WaitStartTick >= 500) {
    static const char* const kCaptions[] = {"そのままお待ち下さい。", "そのままお待ち下さい。。",
                                            "そのままお待ち下さい。。。"};
    WaitForm->Caption = kCaptions[((t - WaitStartTick - 500) / 500) % 3];
  }
  if (static_cast<std::uint32_t>(t - WaitRepaintTick) >= 50) {
    UpdateForm(MainForm);
    if (JikkyouOpen) UpdateForm(JikkyouForm);
    if (KaimeOpen) UpdateForm(KaimeForm);
    if (ShutsubaOpen) UpdateForm(ShutsubaForm);
    if (OldJravanOpen) UpdateForm(OldJravanForm);
    if (DogaishiInOpen) UpdateForm(DogaishiInForm);
    if (KettouOpen) UpdateForm(KettouForm);
    if (UmaHistPos > 0) UpdateForm(HorseGroupWindow());
    if (SeisekiHistPos > 0) UpdateForm(SeisekiForm);
    if (ShubobaOpen) UpdateForm(ShubobaForm);
    if (KishuOpen == 1) UpdateForm(KishuForm);
    if (KishuOpen == 2) UpdateForm(Kishu2Form);
    if (ChouOpen == 1) UpdateForm(ChouForm);
    if (ChouOpen == 2) UpdateForm(Chou2Form);
    if (BanushiOpen == 1) UpdateForm(BanushiForm);
    if (HelpOpen) UpdateForm(HelpForm);
    UpdateForm(ui::Screen->ActiveForm());
    WaitRepaintTick = t;
  }
  WaitForm->Update();
}

void MinimizeAllForms(bool keepDownload) {
  MinimizeForm(MainForm);
  if (JikkyouOpen) MinimizeForm(JikkyouForm);
  if (KaimeOpen) MinimizeForm(KaimeForm);
  if (UmaHistPos > 0) MinimizeForm(HorseGroupWindow());
  if (KettouOpen) MinimizeForm(KettouForm);
  if (SeisekiHistPos > 0) MinimizeForm(SeisekiForm);
  if (ShubobaOpen) MinimizeForm(ShubobaForm);
  if (KishuOpen == 1) MinimizeForm(KishuForm);
  if (KishuOpen == 2) MinimizeForm(Kishu2Form);
  if (ChouOpen == 1) MinimizeForm(ChouForm);
  if (ChouOpen == 2) MinimizeForm(Chou2Form);
  if (BanushiOpen == 1) MinimizeForm(BanushiForm);
  if (ShutsubaOpen) MinimizeForm(ShutsubaForm);
  if (OldJravanOpen) MinimizeForm(OldJravanForm);
  if (DogaishiInOpen) MinimizeForm(DogaishiInForm);
  if (HelpOpen) MinimizeForm(HelpForm);
  if (!keepDownload && JVDownloadForm) {
    JVDownloadResizeGuard = true;
    MinimizeForm(JVDownloadForm);
    JVDownloadResizeGuard = false;
  }
}

void RestoreAllForms(bool keepDownload) {
  NormalForm(MainForm);
  if (ShutsubaOpen) NormalForm(ShutsubaForm);
  if (OldJravanOpen) NormalForm(OldJravanForm);
  if (DogaishiInOpen) NormalForm(DogaishiInForm);
  RestoreSubWindows();
  if (!keepDownload && JVDownloadForm) {
    JVDownloadResizeGuard = true;
    NormalForm(JVDownloadForm);
    JVDownloadResizeGuard = false;
  }
}

void ResetWaitGlobals() {
  WaitForm = nullptr;
  WaitDepth = 0;
  WaitMsgStack = {};
  WaitCancel = WaitCancelArmed = WaitResizeGuard = false;
  WaitSavedCursor = 0;
  WaitSavedUIReady = false;
  WaitStartTick = WaitRepaintTick = 0;
  WaitFullRepaint = false;
  WaitOverflow = 0;
}

}  // namespace tavrin
