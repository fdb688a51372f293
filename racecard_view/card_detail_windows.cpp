#include "racecard_view/card_detail_windows.h"

#include <optional>
#include <string>

#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "explorers/kettou_form.h"
#include "explorers/person_windows.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/past_race_marking.h"
#include "racecard_view/yosou_page.h"
#include "store/finders.h"
#include "ui/form.h"
#include "views/seiseki_form.h"
#include "views/uma2_form.h"
#include "views/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// Focuses the page control; the runner of the hovered row, none without
// runners or a hovered row.
std::optional<int> HoveredRunner() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (RunnerCount <= 0 || SelUma <= 0 || SelUma > kMaxCardRows) return std::nullopt;
  const int u = PredictionPageIsTarget() ? YosouRowOrder[SelUma] : SelUma;
  if (u < 1 || u > RunnerCount) return std::nullopt;
  return u;
}

// The panes the horse window shows now; empty ones without a history.
UmaHistEntry CurrentUmaEntry() {
  if (UmaHistPos < 1 || UmaHistPos > kHistoryDepth) return UmaHistEntry{};
  return UmaHistory[UmaHistPos];
}

}  // namespace

void OpenPastRaceResult() {
  if (SelUma < 1 || SelUma > kMaxCardRows || HoverCol < 1 || HoverCol > kGosouRuns) return;
  if (GosouKeibajou[SelUma][HoverCol].empty()) return;
  SeisekiHistPos = 0;
  if (UmaHistPos > 0) ResetUmaHistory();
  ShowSeisekiForm(GosouRaceKey[SelUma][HoverCol], UmaNameArr[SelUma], "", 0, 0);
}

void OpenCardKishuWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  const std::string code = KishuCodeArr[*u];
  if (code.empty() || code == "00000") {
    ShowMessage({"騎手は、まだ未定です。"});
  } else {
    KishuKubun = RaceShibaDa == "障" ? 3 : 2;
    if (KishuPaneCode[1] == code)
      ShowKishu(KishuPaneCode[1], KishuPaneCode[2], RaceHiduke);
    else
      ShowKishu(code, KishuPaneCode[1], RaceHiduke);
  }
  ClearMarkingAndRepaint();
}

void OpenCardChouWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  const std::string code = ChouCodeArr[*u];
  ChouKubun = RaceShibaDa == "障" ? 3 : 2;
  if (ChouPaneCode[1] == code)
    ShowChou(ChouPaneCode[1], ChouPaneCode[2], RaceHiduke);
  else
    ShowChou(code, ChouPaneCode[1], RaceHiduke);
  ClearMarkingAndRepaint();
}

void OpenHoveredUmaWindow() {
  const std::optional<int> u = HoveredRunner();
  if (!u) return;
  OpenCardUmaWindow(*u);
  ClearMarkingAndRepaint();
}

void OpenCardUmaWindow(int u) {
  if (u < 1 || u > kMaxCardRows) return;
  const UmaHistEntry current = CurrentUmaEntry();
  const bool sameHorse = UmaHistPos > 0 && current.UmaPaneKettou[1] == KettouNumArr[u];
  // The same horse as of the same day: the window comes back as it was.
  if (sameHorse && current.UmaHistHiduke == RaceHiduke) {
    if (UmaForm) UmaForm->SetWindowState(ui::wsNormal);
    if (KettouOpen) {
      Uma2Open = 0;
      if (KettouForm) KettouForm->Close();
    } else if (Uma2Open) {
      CloseUma2();
    } else if (UmaForm) {
      UmaForm->Show();
    }
    return;
  }
  std::string path;
  if (FindUMRecord(UmaNameArr[u], KettouNumArr[u], path) == -1) {
    ShowMessage({"この競走馬のデータは、登録されていません。"});
    return;
  }
  UmaHistPos = 0;
  if (SeisekiHistPos > 0) ResetSeisekiHistory();
  // The card never has the owner's code.
  const UmaPaneData runner{KettouNumArr[u], UmaNameArr[u], ChouCodeArr[u], ChouNameArr[u],
                           "",              BanushiArr[u], UmaKigouArr[u]};
  ShowUmaForm(runner, sameHorse ? current.Pane(2) : current.Pane(1), RaceKyori, RaceShibaDa,
              RaceHiduke, RaceYoubi, 0);
}

void ToggleGosouMode() {
  GosouMode = GosouMode == 1 ? 2 : 1;
  RepaintGosouCells();
  RepaintMainWindow();
}

}  // namespace tavrin
