// The horse window's links: the main window, the data update, the
// windows a pane opens (views/windows/uma_pane_openers.h), and the window
// kept inside the screen.
#include "core/links.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "core/window_placement.h"
#include "store/windows/entry.h"
#include "views/uma_panes.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pane_loading.h"
#include "views/windows/uma_pane_openers.h"

namespace tavrin {

void TUmaForm::WireLinks() {
  ShumadoBtn.OnClick = [this] {
    TojiruBtn.SetFocus();
    if (UIReady) ShowRaceCardWindow();
  };
  for (int pane = 1; pane <= 2; ++pane) {
    UmaPaneControls& c = PaneControls(pane);
    c.KoushinBtn.OnClick = [this, pane] { KoushinBtnClick(pane); };
    c.MSenseiLbl.OnClick = [pane] { OpenChouFromUma(pane); };
    c.MBanushiLbl.OnClick = [pane] { OpenBanushiFromUma(pane); };
    c.KettouBtn.OnClick = [this, pane] {
      // Pane 2 can be empty when one horse is shown, and then there is no pedigree to open.
      if (!UIReady || (pane == 2 && UmaPanes[2].UmaPaneName.empty())) return;
      const UmaPaneControls& own = PaneControls(pane);
      ShowKettouForPane(pane, own.UBameiLbl, own.USeireiLbl);
    };
    c.TansakuBtn.OnClick = [pane] {
      if (!UIReady || UmaPanes[pane].UmaPaneName.empty()) return;
      // The side is stored before ShowUma2, so it is already in place when the explorer opens.
      // Setting the normal state first brings back an explorer that was minimised.
      UmaTansakuSide = static_cast<std::uint8_t>(pane);
      if (Uma2Form) Uma2Form->SetWindowState(ui::wsNormal);
      ShowUma2();
    };
    c.MChichiLbl.OnClick = [pane] { OpenShubobaFromUma(pane); };
  }
  // Runs at each showing, so a window left partly off the screen is brought back in and the close
  // button starts with the focus.
  OnShow = [this] {
    KeepOnScreen(*this);
    TojiruBtn.SetFocus();
  };
}

void TUmaForm::KoushinBtnClick(int pane) {
  TojiruBtn.SetFocus();
  if (!UIReady || UmaPanes[pane].UmaPaneName.empty()) return;
  // The link's answer decides what follows: when nothing was imported, the panes keep what they
  // show and no reload takes place. Pane 1's button puts the window back to its normal state in
  // either case.
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  if (pane == 1) SetWindowState(ui::wsNormal);
  if (!imported) return;
  UIReadyGuard reloading;
  ReloadUmaPanes(pane);
}

}  // namespace tavrin
