// The horse window's links: the main window, the data update, the trainer
// and the sire of a pane, and the window kept inside the screen.
#include "core/dates.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/sub_windows.h"
#include "core/window_placement.h"
#include "explorers/windows/entry.h"
#include "store/windows/entry.h"
#include "ui/application.h"
#include "views/windows/uma2_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"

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
      if (!UIReady || (pane == 2 && UmaPanes[2].UmaPaneName.empty())) return;
      const UmaPaneControls& own = PaneControls(pane);
      ShowKettouForPane(pane, own.UBameiLbl, own.USeireiLbl);
    };
    c.TansakuBtn.OnClick = [pane] {
      if (!UIReady || UmaPanes[pane].UmaPaneName.empty()) return;
      UmaTansakuSide = static_cast<std::uint8_t>(pane);
      if (Uma2Form) Uma2Form->SetWindowState(ui::wsNormal);
      ShowUma2();
    };
    c.MChichiLbl.OnClick = [pane] { OpenShubobaFromUma(pane); };
  }
  OnShow = [this] {
    KeepOnScreen(*this);
    TojiruBtn.SetFocus();
  };
}

void TUmaForm::KoushinBtnClick(int pane) {
  TojiruBtn.SetFocus();
  if (!UIReady || UmaPanes[pane].UmaPaneName.empty()) return;
  const bool imported = CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  if (pane == 1) SetWindowState(ui::wsNormal);
  if (!imported) return;
  UIReadyGuard reloading;
  ReloadUmaPanes(pane);
}

void ShowKettouForPane(int pane, const ui::TLabel& bamei, const ui::TLabel& seirei) {
  const UmaPane& p = UmaPanes[pane];
  const KettouRequestData request{p.UmaPaneName,       p.UmaPaneKettou,   p.UmaPaneChichiName,
                                  p.UmaPaneChichiCode, p.UmaPaneHahaName, p.UmaPaneHahaCode,
                                  bamei.Caption,       seirei.Caption + p.UmaPaneKeiro, seirei.Left};
  CallLink(ExplorersEntry.ShowKettou, request);
}

void OpenShubobaFromUma(int pane) {
  if (!UIReady) return;
  const UmaPane& p = UmaPanes[pane];
  if (p.UmaPaneChichiCode.find_first_not_of('0') == std::string::npos) {
    ShowMessage({"この種牡馬データは登録されていません。"});
    return;
  }
  UIReadyGuard opening;
  // The progeny window on this sire already: it only comes back.
  if (CallLink(ExplorersEntry.ShubobaOpen) && CallLink(ExplorersEntry.ShubobaCode) == p.UmaPaneChichiCode) {
    CallLink(ExplorersEntry.BringShubobaToFront);
    return;
  }
  CallLink(ExplorersEntry.ShowShuboba, 1, p.UmaPaneChichiName, p.UmaPaneChichiCode);
}

void OpenChouFromUma(int pane) {
  if (!UIReady) return;
  const UmaPane& p = UmaPanes[pane];
  if (p.UmaPaneName.empty()) return;
  const std::string code = UmaMode == 1 || p.UmaPaneChouCode.empty() ? p.UmaPaneUMChouCode : p.UmaPaneChouCode;
  const std::string date = UmaHiduke == "00000000" ? TodayStr : UmaHiduke;
  CallLink(ExplorersEntry.ShowChouForRace, code, UmaShibaDa, date);
}

void OpenBanushiFromUma(int pane) {
  if (!UIReady) return;
  const UmaPane& p = UmaPanes[pane];
  if (p.UmaPaneName.empty()) return;
  const std::string code =
      UmaMode == 1 || p.UmaPaneBanushiCode.empty() ? p.UmaPaneUMBanushiCode : p.UmaPaneBanushiCode;
  const std::string date = UmaHiduke == "00000000" ? TodayStr : UmaHiduke;
  const std::string first = CallLink(ExplorersEntry.BanushiPaneCode, 1);
  const std::string second = CallLink(ExplorersEntry.BanushiPaneCode, 2);
  if (code == first) {
    CallLink(ExplorersEntry.ShowBanushi, first, second, date);
  } else {
    CallLink(ExplorersEntry.ShowBanushi, code, first, date);
  }
}

}  // namespace tavrin
