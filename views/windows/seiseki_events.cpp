/*
 * Turns clicks, keys and close requests in the race-result window into runner selection, detail
 * windows, pane changes and race steps. WireSeisekiForm binds the handlers, which share UIReady,
 * SeiSelUma and SeisekiHistPos. Many of them return while UIReady is false and hold a UIReadyGuard
 * around the work they start, so events raised meanwhile do not nest. A grid click stores the
 * runner in SeiSelUma; a second click or a double click opens a window chosen by the column under
 * the last recorded pointer position. Closing passes through SeisekiFormCloseQuery, which may load
 * an earlier race instead.
 */
#include "views/windows/seiseki_events.h"

#include <initializer_list>

#include "core/input_method.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "home/windows/entry.h"
#include "ui/application.h"
#include "views/windows/card_requests.h"
#include "views/windows/seiseki_comment_pane.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_grid_select.h"
#include "views/windows/seiseki_loader.h"
#include "views/windows/seiseki_memo.h"
#include "views/seiseki_review.h"
#include "views/seiseki_state.h"
#include "views/windows/seiseki_modes.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"
#include "views/windows/uma_open.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {
namespace {

void FocusTojiru() {
  if (SeisekiForm) FocusIfVisible(SeisekiForm->TojiruBtn);
}

const SeisekiHistEntry* CurrentEntry() {
  // Positions count from 1; 0 is an empty history and gives null.
  return SeisekiHistPos >= 1 && SeisekiHistPos <= kHistoryDepth ? &SeisekiHistory[SeisekiHistPos] : nullptr;
}

// The codes SeiGridClick stores for the header row (0) and for rows below the runners (99) both
// fall outside this range.
bool RunnerSelected() { return SeiSelUma >= 1 && SeiSelUma <= SeiTousuu; }

// The grid column under the last pointer position.
int ColumnAt(int x) {
  const ui::TStringGrid& g = SeisekiForm->SeiGrid;
  int right = 0;
  // Columns after the first add one pixel for the grid line: with widths 33 and 16, x up to 33 is
  // column 0 and 34 to 50 is column 1. A point past the last edge counts as the last column.
  for (int c = 0; c < TSeisekiForm::kGridCols; ++c) {
    right += g.ColWidths(c) + (c > 0 ? 1 : 0);
    if (x <= right) return c;
  }
  return TSeisekiForm::kGridCols - 1;
}

UmaPaneData RunnerPane(int i) {
  return UmaPaneData{SeiKettouNumArr[i], SeiUmaNameArr[i], SeiChouCodeArr[i], SeiChouNameArr[i], "", "",
                     SeiKigouArr[i]};
}

void OpenRunnerUma(int s) {
  const SeisekiHistEntry* entry = CurrentEntry();
  const int h1 = entry ? entry->HighlightIndex1 : 0, h2 = entry ? entry->HighlightIndex2 : 0;
  // A highlighted runner joins s in the horse window only when it is the entry's sole highlight
  // and is not s itself: with h1 = 5 and h2 = 0, s = 3 opens runner 3 beside runner 5, while s = 5
  // is single.
  const bool single = h1 == s || h1 == 0 || h2 != 0;
  const UmaHistEntry* uma = UmaHistPos >= 1 && UmaHistPos <= kHistoryDepth ? &UmaHistory[UmaHistPos] : nullptr;
  const bool samePane1 = uma && SeiKettouNumArr[s] == uma->UmaPaneKettou[1];
  // The horse window's current entry already has this horse first on this date, so the window is
  // brought back instead of going through ShowUmaForm.
  if (single && uma && uma->UmaHistHiduke == SeiHiduke && samePane1) {
    BringBackUmaForm();
    if (UmaForm) UmaForm->Invalidate();
    return;
  }
  if (!HorseRegistered(RunnerPane(s))) return;
  // Steps the horse history back before ShowUmaForm. The pointer uma was taken earlier and still
  // names the entry stepped over, which the second pane below relies on.
  if (ActiveDetailWin == 1 && UmaHistPos > 0) --UmaHistPos;
  const std::uint8_t mode = entry && entry->HighlightMode == 0 ? 1 : 0;
  UmaPaneData pane2;
  if (!single && h1 >= 1 && h1 <= kSeiMaxUma) pane2 = RunnerPane(h1);
  else if (uma) pane2 = UmaHistPane(*uma, samePane1 ? 2 : 1);
  ShowUmaForm(RunnerPane(s), pane2, SeiKyori, SeiShibaDa, SeiHiduke, SeiYoubi, mode);
}

// A navigation button: the step with UIReady cleared, then the focus back.
void NavigationStep(void (*step)(int), int direction) {
  if (UIReady) {
    // The guard ends with this block, before the focus moves. The focus moves even when the step
    // was refused.
    UIReadyGuard guard;
    step(direction);
  }
  FocusTojiru();
}

}  // namespace

void WireSeisekiForm(TSeisekiForm& f) {
  using MouseDown = std::function<void(ui::TMouseButton, ui::TShiftState, int, int)>;
  auto down = [](void (*handler)()) -> MouseDown {
    return [handler](ui::TMouseButton, ui::TShiftState, int, int) { handler(); };
  };
  // A radio button and its label share one handler, so a press on either changes the pane.
  f.HaitouBtn.OnMouseDown = f.HaitouBtnLbl.OnMouseDown = down(HaitouBtnMouseDown);
  f.KaimeBtn.OnMouseDown = f.KaimeBtnLbl.OnMouseDown = down(KaimeBtnMouseDown);
  f.TenkaiBtn.OnMouseDown = f.TenkaiBtnLbl.OnMouseDown = down(TenkaiBtnMouseDown);
  f.CommentBtn.OnMouseDown = f.CommentBtnLbl.OnMouseDown = down(CommentBtnMouseDown);
  f.MemoBtn.OnMouseDown = f.MemoBtnLbl.OnMouseDown = down(MemoBtnMouseDown);
  f.OnMouseDown = f.Label5.OnMouseDown = f.SRacePnl.OnMouseDown = down(SeisekiFormMouseDown);
  f.SeiGrid.OnEnter = SeiGridEnter;
  f.SeiGrid.OnMouseMove = [](ui::TShiftState, int x, int y) { SeiGridMouseMove(x, y); };
  f.SeiGrid.OnClick = SeiGridClick;
  f.SeiGrid.OnDblClick = SeiGridDblClick;
  f.NeraiUmaBtn.OnClick = NeraiUmaBtnClick;
  f.KoushinBtn.OnClick = KoushinBtnClick;
  f.ShumadoBtn.OnClick = ShumadoBtnClick;
  f.ShutsuBtn.OnClick = ShutsuBtnClick;
  f.YosouBtn.OnClick = YosouBtnClick;
  f.RaceUpBtn.OnClick = SeisekiRaceUpBtnClick;
  f.RaceDownBtn.OnClick = SeisekiRaceDownBtnClick;
  f.JouUpBtn.OnClick = SeisekiJouUpBtnClick;
  f.JouDownBtn.OnClick = SeisekiJouDownBtnClick;
  f.TojiruBtn.OnClick = TojiruBtnClick;
  f.MemoClearBtn.OnClick = MemoClearBtnClick;
  f.MemoClearBtn2.OnClick = MemoClearBtn2Click;
  f.OnKeyDown = SeisekiFormKeyDown;
  f.OnCloseQuery = SeisekiFormCloseQuery;
  f.OnClose = [](ui::TCloseAction&) { SeisekiFormClose(); };
  f.OnShow = SeisekiFormShow;
  f.OnActivate = SeisekiFormActivate;
}

void SeiGridEnter() {
  if (SeisekiForm) ImeOff(*SeisekiForm);
}

void SeiGridMouseMove(int x, int y) {
  if (!UIReady) return;
  SeisekiMouseX = x;
  SeisekiMouseY = y;
}

void SeiGridClick() {
  if (!SeisekiForm) return;
  // The grid has already moved its row when the click arrives, so a busy window puts the row back
  // below the runners.
  if (!UIReady) {
    DeselectSeisekiRow();
    return;
  }
  const int r = SeisekiForm->SeiGrid.Row();
  // A click on the runner already selected goes on to its detail window. The row is checked
  // against kSeiMaxUma before it indexes SeiRowUma.
  if (SeiSelUma > 0 && r >= 1 && r <= kSeiMaxUma && SeiRowUma[r] == SeiSelUma && r <= SeiTousuu) {
    ShowSeisekiRunnerComments();
    OpenRunnerDetail();
    return;
  }
  // With 16 runners, row 0 gives 0, row 17 gives 99, and rows 1 to 16 give the runner's index from
  // SeiRowUma.
  SeiSelUma = r == 0 ? 0 : r > SeiTousuu ? 99 : SeiRowUma[r];
  {
    UIReadyGuard guard;
    SeisekiForm->CommentBtn.SetChecked(true);
  }
  ShowSeisekiComments();
}

void SeiGridDblClick() { OpenRunnerDetail(); }

void OpenRunnerDetail() {
  if (!UIReady || !SeisekiForm || !RunnerSelected()) return;
  const int s = SeiSelUma;
  // The numbers tested below are positions in kColumns (seiseki_layout.cpp): 9 is 騎手, 10 is 厩舎, 17
  // is 予想. Reordering that table means changing these tests too.
  const int col = ColumnAt(SeisekiMouseX);
  if (col == 9) {
    if (SeiKishuCodeArr[s] == "00000") {
      ShowMessage({"この騎手のデータは、登録されていません。"});
      return;
    }
    CallLink(ExplorersEntry.ShowKishuForRace, SeiKishuCodeArr[s], SeiShibaDa, SeiHiduke);
  } else if (col == 10) {
    if (SeiChouCodeArr[s] == "00000") {
      ShowMessage({"この調教師のデータは、登録されていません。"});
      return;
    }
    CallLink(ExplorersEntry.ShowChouForRace, SeiChouCodeArr[s], SeiShibaDa, SeiHiduke);
  } else if (col == 17) {
    AddNeraiumaFromSeiseki();
  } else {
    OpenRunnerUma(s);
  }
}

void NeraiUmaBtnClick() {
  if (!UIReady) return;
  if (!RunnerSelected()) {
    ShowMessage({"着順表の馬名を選択後、このボタンを押すと、狙い馬の", "登録ができます。",
                 "また、着順表右端にある「各馬の予想印欄」を２回クリック", "することでも登録できます。"});
    return;
  }
  AddNeraiumaFromSeiseki();
}

void AddNeraiumaFromSeiseki() {
  // A string comparison: "8" and codes starting with a letter sort after "7" and are refused,
  // while "9" is let through. The empty code left by a failed load passes here but stops at
  // RunnerSelected, as there are then no runners.
  if (SeiDataKubun > "7" && SeiDataKubun != "9") {
    ShowMessage({"中央競馬の成績からのみ、狙い馬の登録ができます。"});
    return;
  }
  if (!RunnerSelected() || SeisekiHistPos == 0) return;
  const auto i = static_cast<std::size_t>(SeiSelUma);
  NeraiumaCandidate horse;
  horse.raceKey = SeisekiHistory[SeisekiHistPos].RaceKey;
  horse.horseId = SeiKettouNumArr[i];
  horse.name = SeiUmaNameArr[i];
  horse.sexAge = SeiSeireiArr[i];
  horse.position = SeiChakujunArr[i];
  // A false answer from the link ends here without the confirmation message.
  if (!CallLink(HomeEntry.RegisterNeraiuma, horse)) return;
  ShowMessage({NormalizeName(horse.name) + "を狙い馬に登録しました。", "(ホーム画面に表示されます)"});
}

void ShumadoBtnClick() {
  FocusTojiru();
  if (UIReady) ShowRaceCardWindow();
}

void SeisekiRaceUpBtnClick() { NavigationStep(SeisekiRaceStep, -1); }
void SeisekiRaceDownBtnClick() { NavigationStep(SeisekiRaceStep, 1); }
void SeisekiJouUpBtnClick() { NavigationStep(SeisekiJouStep, -1); }
void SeisekiJouDownBtnClick() { NavigationStep(SeisekiJouStep, 1); }

void HaitouBtnMouseDown() {
  FocusTojiru();
  if (!UIReady) return;
  UIReadyGuard guard;
  ShowHaitouMode();
}

void SeisekiFormMouseDown() {
  FocusTojiru();
  if (!UIReady || !SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  f.HaitouBtn.SetChecked(true);
  f.HaitouMemo.Visible = f.MemoUePnl2.Visible = true;
  f.KaimeMemo.Visible = false;
  UIReadyGuard guard;
  DeselectSeisekiRow();
}

// Gets keys whichever control has the focus, because the constructor sets KeyPreview. The letters
// are virtual key codes, equal to the capitals. Ctrl turns F11 and F12 from the previous and next
// race into the previous and next venue.
void SeisekiFormKeyDown(ui::Word& key, ui::TShiftState shift) {
  if (!UIReady) return;
  const bool ctrl = (shift & ui::ssCtrl) != 0;
  UIReadyGuard guard;
  switch (key) {
    case 'H': ShowHaitouMode(); break;
    case 'K': ShowKaimeMode(); break;
    case 'C': ShowCommentMode(); break;
    case 'M':
      LoadSeisekiMemo();
      ShowMemoMode();
      break;
    case 'T': ShowTenkaiMode(); break;
    case ui::VK_F11: ctrl ? SeisekiJouStep(-1) : SeisekiRaceStep(-1); break;
    case ui::VK_F12: ctrl ? SeisekiJouStep(1) : SeisekiRaceStep(1); break;
    default: break;
  }
}

void TojiruBtnClick() {
  if (!UIReady || !SeisekiForm) return;
  // Cleared before Close, so that SeisekiFormCloseQuery goes back one entry rather than resetting
  // the history.
  SeisekiFullClose = false;
  SeisekiForm->Close();
}

void SeisekiFormCloseQuery(bool& canClose) {
  // The save comes before any change to the history, so a refused close leaves the position as it
  // was.
  canClose = SaveSeisekiMemo();
  if (!canClose) return;  // the memos stay in the window
  if (SeisekiFullClose) ResetSeisekiHistory();
  // From position 3 this leaves 2: the close is refused and entry 2 is loaded. From position 1 it
  // leaves 0 and the window closes.
  if (SeisekiHistPos > 0) --SeisekiHistPos;
  canClose = SeisekiHistPos == 0;
  if (!canClose) {
    const SeisekiHistEntry& e = SeisekiHistory[SeisekiHistPos];
    {
      UIReadyGuard guard;
      LoadSeiseki(e.RaceKey, e.Name1, e.Name2, e.HighlightMode);
    }
    FocusTojiru();
    if (SeisekiForm) SeisekiForm->Invalidate();
  } else {
    ActiveDetailWin = 0;
  }
  // With horse history left, the horse side becomes the active detail window. A true answer from
  // the KettouOpen link leaves both horse windows alone; otherwise Uma2Form goes before UmaForm.
  if (UmaHistPos > 0) {
    if (!canClose) {
      if (CallLink(ExplorersEntry.KettouOpen)) {
      } else if (Uma2Open && Uma2Form) {
        Uma2Form->Show();
      } else if (UmaForm) {
        UmaForm->Show();
      }
    }
    ActiveDetailWin = 1;
  }
}

void SeisekiFormClose() {
  if (UmaHistPos > 1) ResetUmaHistory();
  // The memo key is dropped before the memos are emptied, so the blank text is not tied to the
  // race just closed.
  ForgetSeisekiMemoKey();
  if (!SeisekiForm) return;
  SeisekiForm->MemoMemo.Lines.Clear();
  SeisekiForm->MemoMemo2.Lines.Clear();
}

void SeisekiFormShow() {
  if (!SeisekiForm) return;
  TSeisekiForm& f = *SeisekiForm;
  f.BunsekiPnl.Visible = f.BunsekiHidariPnl.Visible = f.BunsekiMemo.Visible = false;
  SeisekiReviewShown = false;
  f.SetClientHeight(TSeisekiForm::kShownHeight);
  if (ui::Screen) {
    // On a screen 1280 wide, a window 892 wide at 500 moves to 388. The tests against 0 come last,
    // so a window larger than the screen keeps its top left corner in view.
    if (f.Left + f.Width > ui::Screen->Width()) f.Left = ui::Screen->Width() - f.Width;
    if (f.Top + f.Height > ui::Screen->Height()) f.Top = ui::Screen->Height() - f.Height;
  }
  if (f.Left < 0) f.Left = 0;
  if (f.Top < 0) f.Top = 0;
  FocusIfVisible(f.BunsekiBtn);
  SeisekiFullClose = true;
}

void SeisekiFormActivate() {
  if (!SeisekiForm) return;
  SeisekiForm->Repaint();
  // Activation would otherwise leave a visible wait window behind this one.
  if (WaitForm && WaitForm->Visible) WaitForm->Show();
}

}  // namespace tavrin
