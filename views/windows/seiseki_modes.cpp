/*
 * Switches the lower pane by checking a radio button, setting which controls are visible and then
 * dealing with the grid's selected row. The Show functions do the switch itself and can be called
 * from code; the mouse handlers add the focus and UIReady checks around them.
 */
#include "views/windows/seiseki_modes.h"

#include <initializer_list>

#include "core/run_state.h"
#include "core/shared_files.h"
#include "views/window_histories.h"
#include "views/windows/seiseki_comment_pane.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_grid_select.h"
#include "views/windows/seiseki_layout.h"
#include "views/windows/seiseki_memo.h"

namespace tavrin {
namespace {

// Visibility of the lower pane's memos per mode.
enum class Pane { Haitou, Kaime, Comment, Memo };

// There is no pane for the race's development: it shares KaimeMemo with the tickets, so
// ShowTenkaiMode passes Pane::Kaime.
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
  // Handlers that test UIReady do nothing until the guard goes out of scope at the end of the
  // switch.
  UIReadyGuard guard;
  show();
}

}  // namespace

void SeisekiFormCreate(TSeisekiForm& f) {
  SetPaneVisibility(f, Pane::Haitou);
  f.HaitouBtn.SetChecked(true);
  for (int c = 0; c < TSeisekiForm::kGridCols; ++c) f.SeiGrid.SetCells(c, 0, SeisekiColumnHeader(c));
  SeisekiHistPos = 0;
  ForgetSeisekiMemoKey();
}

void ShowHaitouMode() {
  if (!SeisekiForm) return;
  SeisekiForm->HaitouBtn.SetChecked(true);
  SetPaneVisibility(*SeisekiForm, Pane::Haitou);
  DeselectSeisekiRow();
}

void ShowKaimeMode() {
  if (!SeisekiForm) return;
  // Loaded on each switch, because the development may have been written to the shared memo since.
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

// Unlike the other modes, this one puts the focus on the grid and does not call
// DeselectSeisekiRow.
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
  // GuardedSwitch is not used here, so ShowCommentMode runs with UIReady still set.
  if (UIReady) ShowCommentMode();
}

}  // namespace tavrin
