// The horse window's handlers: the close button walking back through the
// history, one horse only, the mode, course and distance boxes, and the
// page buttons of each pane.
#include <functional>
#include <utility>

#include "core/run_state.h"
#include "core/sub_windows.h"
#include "store/windows/store_faults_run.h"
#include "views/uma_career.h"
#include "views/window_histories.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_form_labels.h"
#include "views/windows/uma_pages.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {

// History positions count from 1, and 0 means there is no entry. Called at 0 it just hides the
// window. Stepping from 1 to 0 also hides it and gives up ActiveDetailWin, then sets it to 2 if
// SeisekiHistPos is still above 0 once ResetSeisekiHistory has run. From any higher position the
// window stays up and the earlier entry is loaded into both panes.
void TUmaForm::StepBack() {
  if (UmaHistPos == 0) {
    Hide();
    return;
  }
  --UmaHistPos;
  if (UmaHistPos == 0) {
    ActiveDetailWin = 0;
    Hide();
    if (SeisekiHistPos > 1) ResetSeisekiHistory();
    if (SeisekiHistPos > 0) ActiveDetailWin = 2;
    return;
  }
  // The entry has to be restored before the load, so that the panes load for the earlier request
  // and not the one being left.
  RestoreUmaHistEntry();
  ClearUmaCareers();
  LoadBothUmaPanes();
  if (SeisekiHistPos > 0) {
    if (SeisekiForm) SeisekiForm->Show();
    ActiveDetailWin = 2;
  }
}

void TUmaForm::TojiruBtnClick() {
  if (!UIReady) return;
  StepBack();
}

void TUmaForm::IttouBtnClick() {
  TojiruBtn.SetFocus();
  if (!UIReady || UmaPanes[2].UmaPaneName.empty()) return;
  SetUmaPaneRequest(2, UmaPaneData{});
  UmaPanes[2].UmaPaneBanushiName.clear();
  // The history entry loses its second horse too, so stepping back to it later shows one horse
  // again. Position 0 has no entry to write to.
  if (UmaHistPos > 0) SetUmaHistPane(UmaHistory[UmaHistPos], 2, UmaPaneData{});
  DoAndTellStoreFaults([] {
    StoreFaults faults = LoadUmaPaneWithMessages(2);
    FillUmaLabels();
    PaintSenrekiPage(2);
    return faults;
  });
}

void TUmaForm::ModeMouseDown(int pane, std::uint8_t mode) {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  // Both panes share UmaMode, and FillUmaLabels sets their boxes alike. The other pane's box (3 -
  // 1 = 2, 3 - 2 = 1) therefore shows the mode in force, without relying on the box being pressed.
  UmaPaneControls& other = PaneControls(3 - pane);
  if ((mode == 0 ? other.ToujitsuBtn : other.SaishinBtn).Checked()) return;
  // Without an as-of date there is no race day to go back to, so mode 0 is refused.
  if (mode == 0 && UmaHiduke == "00000000") return;
  UmaMode = mode;
  if (UmaHistPos > 0) UmaHistory[UmaHistPos].UmaHistMode = mode;
  ReloadUmaPanes(pane);
}

void TUmaForm::CourseMouseDown(std::uint8_t kind) {
  TojiruBtn.SetFocus();
  if (!UIReady || UmaCourseKind == kind) return;
  UmaCourseKind = kind;
  FillUmaLabels();
}

void TUmaForm::KyoriBoxMouseDown(std::uint8_t kind) {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  // Pressing the box that is already on returns to 2, the middle range: with 1 set, kind 1 gives 2
  // and kind 3 gives 3.
  UmaKyoriKind = UmaKyoriKind == kind ? 2 : kind;
  if (UmaHistPos > 0) UmaHistory[UmaHistPos].UmaHistView[1] = UmaKyoriKind;
  FillUmaLabels();
}

void TUmaForm::WirePane(int pane) {
  UmaPaneControls& c = PaneControls(pane);
  const auto down = [](ui::TControl& control, std::function<void()> action) {
    control.OnMouseDown = [action](ui::TMouseButton button, ui::TShiftState, int, int) {
      if (button == ui::mbLeft) action();
    };
  };
  down(c.ToujitsuBtn, [this, pane] { ModeMouseDown(pane, 0); });
  down(c.ToujitsuLbl, [this, pane] { ModeMouseDown(pane, 0); });
  down(c.SaishinBtn, [this, pane] { ModeMouseDown(pane, 1); });
  down(c.SaishinLbl, [this, pane] { ModeMouseDown(pane, 1); });
  down(c.ShibaBtn, [this] { CourseMouseDown(0); });
  down(c.DartBtn, [this] { CourseMouseDown(1); });
  down(c.TankyoriBtn, [this] { KyoriBoxMouseDown(1); });
  down(c.ChoukyoriBtn, [this] { KyoriBoxMouseDown(3); });
  c.TopBtn.OnClick = [pane] { PressPageButton(pane, PageButton::kTop, false); };
  c.EndBtn.OnClick = [pane] { PressPageButton(pane, PageButton::kEnd, false); };
  const std::pair<ui::TButton*, PageButton> repeating[] = {{&c.PageUpBtn, PageButton::kPageUp},
                                                           {&c.PageDownBtn, PageButton::kPageDown},
                                                           {&c.UpBtn, PageButton::kUp},
                                                           {&c.DownBtn, PageButton::kDown}};
  for (const auto& [button, which] : repeating) {
    // The repeating buttons act on mouse down because PressPageButton loops while the button is
    // held; the mouse-up handler ends that loop by clearing UmaRepeatHeld. The pane and button
    // kind are captured by value, as the local array is gone once WirePane returns.
    down(*button, [pane, which] { PressPageButton(pane, which, true); });
    button->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { UmaRepeatHeld = false; };
  }
}

}  // namespace tavrin
