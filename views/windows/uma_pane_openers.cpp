/*
 * Opens other windows from what a pane of UmaPanes holds, calling them through the links in
 * ExplorersEntry. The trainer, owner and sire openers do nothing while UIReady is false; the
 * pedigree opener has no such check. Trainer and owner are chosen by UmaMode and dated by
 * UmaHiduke.
 */
#include "views/windows/uma_pane_openers.h"

#include <string>

#include "core/dates.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "explorers/windows/entry.h"
#include "ui/controls.h"
#include "views/uma_panes.h"

namespace tavrin {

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
  // An empty code and one made only of zeros both give npos and end in the message; a code such as
  // 0120 goes on.
  if (p.UmaPaneChichiCode.find_first_not_of('0') == std::string::npos) {
    ShowMessage({"この種牡馬データは登録されていません。"});
    return;
  }
  // Lives until the function returns, so it spans the link calls below.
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
  // In mode 0 the race's own trainer code wins, and the horse record's code steps in when that is
  // empty; in mode 1 the record's code is used even if both are filled.
  const std::string code = UmaMode == 1 || p.UmaPaneChouCode.empty() ? p.UmaPaneUMChouCode : p.UmaPaneChouCode;
  // Eight zeros stand for no race date, and today is passed instead.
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
  // With owners A and B shown, asking for A keeps A and B, while asking for C gives C and A, and B
  // drops out. Without this test, asking for A would show A twice.
  if (code == first) {
    CallLink(ExplorersEntry.ShowBanushi, first, second, date);
  } else {
    CallLink(ExplorersEntry.ShowBanushi, code, first, date);
  }
}

}  // namespace tavrin
