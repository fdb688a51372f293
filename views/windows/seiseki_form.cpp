#include "views/windows/seiseki_form.h"

#include <initializer_list>

#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "sys/text.h"
#include "views/windows/seiseki_comment_pane.h"
#include "views/windows/seiseki_events.h"
#include "views/windows/seiseki_layout.h"
#include "views/windows/seiseki_loader.h"
#include "views/windows/seiseki_memo.h"
#include "views/seiseki_review.h"
#include "views/seiseki_state.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Visibility of the lower pane's memos per mode.
enum class Pane { Haitou, Kaime, Comment, Memo };

void SetPaneVisibility(TSeisekiForm& f, Pane pane) {
  const bool haitou = pane == Pane::Haitou, kaime = pane == Pane::Kaime;
  const bool comment = pane == Pane::Comment, memo = pane == Pane::Memo;
  f.HaitouMemo.Visible = haitou;
  f.KaimeMemo.Visible = kaime;
  f.MemoUePnl2.Visible = haitou || kaime;
  f.CommentMemo.Visible = f.CommentMemo2.Visible = comment;
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{&f.MemoMemo, &f.MemoMemo2, &f.MemoClearBtn,
                                                              &f.MemoClearBtn2})
    c->Visible = memo;
}

void FocusTojiru() {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
}

// A pane handler: the focus to the close button, then the switch with
// UIReady cleared for its length.
void GuardedSwitch(void (*show)()) {
  FocusTojiru();
  if (!UIReady) return;
  UIReadyGuard guard;
  show();
}

}  // namespace

TSeisekiForm::TSeisekiForm() : ui::TForm("TSeisekiForm") {
  Caption = "競走成績詳細・騎手厩舎コメント";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu | ui::biMinimize;
  Color = ui::clGreen;
  KeyPreview = true;
  LayOutSeisekiForm(*this);
  OnCreate = [this] { SeisekiFormCreate(*this); };
  WireSeisekiForm(*this);
  WireSeisekiReview(*this);
}

void SeisekiFormCreate(TSeisekiForm& f) {
  SetPaneVisibility(f, Pane::Haitou);
  f.HaitouBtn.SetChecked(true);
  for (int c = 0; c < TSeisekiForm::kGridCols; ++c) f.SeiGrid.SetCells(c, 0, SeisekiColumnHeader(c));
  SeisekiHistPos = 0;
  ForgetSeisekiMemoKey();
}

void ShowSeisekiForm(const std::string& raceKey, const std::string& name1, const std::string& name2,
                     std::uint8_t highlightMode, std::uint8_t memoFocus) {
  SeisekiHistEntry& entry = PushHistoryEntry(SeisekiHistory, SeisekiHistPos);
  ReanchorSubWindows();
  ActiveDetailWin = 2;
  entry = SeisekiHistEntry{};
  entry.RaceKey = RaceKey(raceKey).Text();
  entry.Name1 = sys::SjisSafeLeft(name1, 36);
  entry.Name2 = sys::SjisSafeLeft(name2, 36);
  entry.HighlightMode = highlightMode;
  entry.MemoFocus = memoFocus;
  for (int i = 1; i <= kSeiMaxUma; ++i) entry.HighlightFlags[i] = SeisekiHighlightFlags[i];
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  UIReadyGuard guard;
  if (f.CommentBtn.Checked()) ShowHaitouMode();
  LoadSeiseki(entry.RaceKey, entry.Name1, entry.Name2, highlightMode);
  if (f.WindowState() == ui::wsMinimized) f.SetWindowState(ui::wsNormal);
  f.Show();
  f.BringToFront();
  if (memoFocus == 1) FocusIfVisible(f.MemoMemo);
  if (memoFocus == 2) FocusIfVisible(f.MemoMemo2);
}

void DeselectSeisekiRow() {
  if (!SeisekiForm) return;
  ui::TStringGrid& g = SeisekiForm->SeiGrid;
  const int r = SeiTousuu <= 18 ? 19 : SeiTousuu + 1;
  g.SetRowCount(r + 1);
  SetSeiGridRow(r);
  g.SetTopRow(1);
  g.Invalidate();
  SeiSelUma = 0;
}

void SetSeiGridRow(int row) {
  if (!SeisekiForm) return;
  ui::TStringGrid& g = SeisekiForm->SeiGrid;
  // Moving the row from code is no click of the user.
  std::function<void()> click = std::move(g.OnClick);
  g.OnClick = nullptr;
  g.SetRow(row);
  g.OnClick = std::move(click);
}

void ShowHaitouMode() {
  if (!SeisekiForm) return;
  SeisekiForm->HaitouBtn.SetChecked(true);
  SetPaneVisibility(*SeisekiForm, Pane::Haitou);
  DeselectSeisekiRow();
}

void ShowKaimeMode() {
  if (!SeisekiForm) return;
  LoadSeisekiKaime();
  SeisekiForm->KaimeBtn.SetChecked(true);
  SetPaneVisibility(*SeisekiForm, Pane::Kaime);
  DeselectSeisekiRow();
}

void ShowTenkaiMode() {
  if (!SeisekiForm) return;
  FillTenkaiMemo();
  SeisekiForm->TenkaiBtn.SetChecked(true);
  SetPaneVisibility(*SeisekiForm, Pane::Kaime);
  DeselectSeisekiRow();
}

void ShowCommentMode() {
  if (!SeisekiForm) return;
  SeisekiForm->CommentBtn.SetChecked(true);
  FocusIfVisible(SeisekiForm->SeiGrid);
  SetPaneVisibility(*SeisekiForm, Pane::Comment);
  ShowSeisekiComments();
}

void ShowMemoMode() {
  if (!SeisekiForm) return;
  SeisekiForm->MemoBtn.SetChecked(true);
  SetPaneVisibility(*SeisekiForm, Pane::Memo);
  DeselectSeisekiRow();
}

void KaimeBtnMouseDown() { GuardedSwitch(ShowKaimeMode); }
void TenkaiBtnMouseDown() { GuardedSwitch(ShowTenkaiMode); }
void MemoBtnMouseDown() {
  GuardedSwitch([] {
    LoadSeisekiMemo();
    ShowMemoMode();
  });
}
void CommentBtnMouseDown() {
  if (UIReady) ShowCommentMode();
}

}  // namespace tavrin
