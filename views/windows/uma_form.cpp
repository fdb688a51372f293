/*
 * Opens the horse window for a request, keeps its history and handles its buttons. ShowUmaForm
 * copies the request into the shared UmaPanes and globals, pushes a history entry and loads both
 * panes; StepBack goes the other way, copying the previous entry into the same globals before it
 * loads again. The other handlers change part of that state, partly note it in the current entry
 * as well, and then refill the labels or reload. Entries count from 1, and UmaHistPos = 0 means
 * that there is none.
 */
#include "views/windows/uma_form.h"

#include "core/run_state.h"
#include "core/sub_windows.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma2_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_pages.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {
namespace {

// Cuts each field to its fixed length in bytes, so an empty UmaPaneData clears the request. The
// owner's name is not among the fields copied, and UmaPaneBanushiName keeps its old value.
void SetPaneRequest(int pane, const UmaPaneData& d) {
  UmaPane& p = UmaPanes[pane];
  p.UmaPaneKettou = d.Kettou.substr(0, 10);
  p.UmaPaneName = d.Name.substr(0, 36);
  p.UmaPaneChouCode = d.ChouCode.substr(0, 5);
  p.UmaPaneChouName = d.ChouName.substr(0, 8);
  p.UmaPaneBanushiCode = d.BanushiCode.substr(0, 6);
  p.UmaPaneKigou = d.Kigou.substr(0, 2);
}

UmaPaneData PaneRequest(int pane) {
  const UmaPane& p = UmaPanes[pane];
  // The empty braces stand for the owner's name.
  return UmaPaneData{p.UmaPaneKettou, p.UmaPaneName, p.UmaPaneChouCode, p.UmaPaneChouName,
                     p.UmaPaneBanushiCode, {}, p.UmaPaneKigou};
}

// The request shown into history entry UmaHistPos.
void StoreEntry() {
  UmaHistEntry& e = UmaHistory[UmaHistPos];
  // Reset first, so that nothing of a former entry in this slot survives.
  e = UmaHistEntry{};
  SetUmaHistPane(e, 1, PaneRequest(1));
  SetUmaHistPane(e, 2, PaneRequest(2));
  e.UmaHistView = {UmaCourseKind, UmaKyoriKind};
  e.UmaHistHiduke = UmaHiduke;
  e.UmaHistYoubi = UmaYoubi;
  e.UmaHistMode = UmaMode;
  e.UmaHistKyori = UmaKyori;
  e.UmaHistShibaDa = UmaShibaDa;
}

void RestoreEntry() {
  const UmaHistEntry& e = UmaHistory[UmaHistPos];
  SetPaneRequest(1, UmaHistPane(e, 1));
  SetPaneRequest(2, UmaHistPane(e, 2));
  UmaCourseKind = static_cast<std::uint8_t>(e.UmaHistView[0]);
  UmaKyoriKind = static_cast<std::uint8_t>(e.UmaHistView[1]);
  UmaHiduke = e.UmaHistHiduke;
  UmaYoubi = e.UmaHistYoubi;
  UmaMode = e.UmaHistMode;
}

// Emptying SenrekiKeibajou is what marks a row as absent for the list code; the counts, page tops
// and highlight go back to their start along with it.
void ClearCareer() {
  for (int pane = 1; pane <= 2; ++pane) {
    UmaPanes[pane].UmaPaneSenrekiCount = 0;
    UmaPanes[pane].UmaPaneFusoku = 0;
    for (SenrekiRow& r : UmaPanes[pane].Senreki) r.SenrekiKeibajou.clear();
  }
  UmaPageTop = {1, 1, 1};
  UmaHoverPane = 0;
  UmaHoverRow = -1;
}

// Labels and career pages are made from the pane data, so both panes are loaded before anything is
// shown.
void LoadBoth() {
  LoadUmaPaneWithMessages(2);
  LoadUmaPaneWithMessages(1);
  FillUmaLabels();
  PaintSenrekiPage(2);
  PaintSenrekiPage(1);
}

}  // namespace

UmaPaneData UmaHistPane(const UmaHistEntry& e, int pane) {
  return UmaPaneData{e.UmaPaneKettou[pane],      e.UmaPaneName[pane],        e.UmaPaneChouCode[pane],
                     e.UmaPaneChouName[pane],    e.UmaPaneBanushiCode[pane], e.UmaPaneBanushiName[pane],
                     e.UmaPaneKigou[pane]};
}

void SetUmaHistPane(UmaHistEntry& e, int pane, const UmaPaneData& data) {
  e.UmaPaneKettou[pane] = data.Kettou;
  e.UmaPaneName[pane] = data.Name;
  e.UmaPaneChouCode[pane] = data.ChouCode;
  e.UmaPaneChouName[pane] = data.ChouName;
  e.UmaPaneBanushiCode[pane] = data.BanushiCode;
  e.UmaPaneBanushiName[pane] = data.BanushiName;
  e.UmaPaneKigou[pane] = data.Kigou;
}

void ShowUmaForm(const UmaPaneData& pane1, const UmaPaneData& pane2, std::int32_t kyori,
                 const std::string& shibaDa, const std::string& asOf, const std::string& youbi,
                 std::uint8_t mode) {
  SetPaneRequest(1, pane1);
  SetPaneRequest(2, pane2);
  UmaKyori = kyori;
  UmaShibaDa = shibaDa.substr(0, 2);
  UmaHiduke = asOf.substr(0, 8);
  UmaYoubi = youbi.substr(0, 2);
  UmaMode = mode;
  ActiveDetailWin = 1;
  // Turf and jump races take kind 0, anything else, an empty text included, kind 1.
  UmaCourseKind = UmaShibaDa == "芝" || UmaShibaDa == "障" ? 0 : 1;
  if (UmaCourseKind == 0) {
    // 1 is short, 2 middle and 3 long. On turf 1600 gives 1, 1800 gives 2 and 2500 gives 3; the
    // other branch has lower limits, so 1400 gives 1, 1700 gives 2 and 2000 gives 3.
    UmaKyoriKind = kyori >= 2500 ? 3 : kyori <= 1600 ? 1 : 2;
  } else {
    UmaKyoriKind = kyori >= 2000 ? 3 : kyori <= 1400 ? 1 : 2;
  }
  // The push has to come first, because StoreEntry writes to the slot that UmaHistPos then names.
  PushHistoryEntry(UmaHistory, UmaHistPos);
  StoreEntry();
  // The entry keeps what the caller passed, owner names included.
  SetUmaHistPane(UmaHistory[UmaHistPos], 1, pane1);
  SetUmaHistPane(UmaHistory[UmaHistPos], 2, pane2);
  ClearCareer();
  // Without a window the request and its history entry are still recorded, but nothing is loaded.
  if (!UmaForm) return;
  // Closing the explorer brings this window back by itself, so it is shown here just in the other
  // case.
  if (Uma2Open) {
    CloseUma2();
  } else {
    UmaForm->SetWindowState(ui::wsNormal);
    UmaForm->Show();
    UmaForm->TojiruBtn.SetFocus();
  }
  LoadBoth();
}

void TUmaForm::StepBack() {
  if (UmaHistPos == 0) {
    Hide();
    return;
  }
  --UmaHistPos;
  if (UmaHistPos == 0) {
    // No horse entry is left. The active window becomes 0, or 2 below if the result window still
    // has history after the reset.
    ActiveDetailWin = 0;
    Hide();
    if (SeisekiHistPos > 1) ResetSeisekiHistory();
    if (SeisekiHistPos > 0) ActiveDetailWin = 2;
    return;
  }
  RestoreEntry();
  // The rows of the entry just left must go before the restored request is loaded.
  ClearCareer();
  LoadBoth();
  // If the result window has history, it comes to the front again and counts as the active one,
  // although this window stays open with the restored horses.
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
  SetPaneRequest(2, UmaPaneData{});
  // SetPaneRequest does not touch the owner's name, so it is cleared separately.
  UmaPanes[2].UmaPaneBanushiName.clear();
  // The entry loses the second horse too; otherwise stepping back to it later would bring that
  // horse back.
  if (UmaHistPos > 0) SetUmaHistPane(UmaHistory[UmaHistPos], 2, UmaPaneData{});
  LoadUmaPaneWithMessages(2);
  FillUmaLabels();
  PaintSenrekiPage(2);
}

void TUmaForm::ModeMouseDown(int pane, std::uint8_t mode) {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  UmaPaneControls& other = PaneControls(3 - pane);
  // Both panes share UmaMode, so the other pane's buttons tell whether the mode is already in
  // force; 3 - pane turns 1 into 2 and 2 into 1.
  if ((mode == 0 ? other.ToujitsuBtn : other.SaishinBtn).Checked()) return;
  // An all-zero date names no day to go by, so the mode stays as it is.
  if (mode == 0 && UmaHiduke == "00000000") return;
  UmaMode = mode;
  if (UmaHistPos > 0) UmaHistory[UmaHistPos].UmaHistMode = mode;
  ReloadUmaPanes(pane);
}

void TUmaForm::CourseMouseDown(std::uint8_t kind) {
  TojiruBtn.SetFocus();
  if (!UIReady || UmaCourseKind == kind) return;
  UmaCourseKind = kind;
  // The choice just selects what the labels show, so the panes need no reload.
  FillUmaLabels();
}

void TUmaForm::KyoriBoxMouseDown(std::uint8_t kind) {
  TojiruBtn.SetFocus();
  if (!UIReady) return;
  // The two boxes exclude each other, and a second press releases: kind 1 pressed at 1 gives 2,
  // pressed at 3 gives 1.
  UmaKyoriKind = UmaKyoriKind == kind ? 2 : kind;
  if (UmaHistPos > 0) UmaHistory[UmaHistPos].UmaHistView[1] = UmaKyoriKind;
  FillUmaLabels();
}

void TUmaForm::WirePane(int pane) {
  UmaPaneControls& c = PaneControls(pane);
  const auto down = [](ui::TControl& control, std::function<void()> action) {
    // The action is captured by copy, since the handler lives on after WirePane returns.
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
  // Top and End act once on a click. The four buttons below start on mouse-down instead, so that
  // they can repeat while held, and their mouse-up clears UmaRepeatHeld.
  c.TopBtn.OnClick = [pane] { PressPageButton(pane, PageButton::kTop, false); };
  c.EndBtn.OnClick = [pane] { PressPageButton(pane, PageButton::kEnd, false); };
  const std::pair<ui::TButton*, PageButton> repeating[] = {{&c.PageUpBtn, PageButton::kPageUp},
                                                           {&c.PageDownBtn, PageButton::kPageDown},
                                                           {&c.UpBtn, PageButton::kUp},
                                                           {&c.DownBtn, PageButton::kDown}};
  for (const auto& [button, which] : repeating) {
    down(*button, [pane, which] { PressPageButton(pane, which, true); });
    button->OnMouseUp = [](ui::TMouseButton, ui::TShiftState, int, int) { UmaRepeatHeld = false; };
  }
}

}  // namespace tavrin
