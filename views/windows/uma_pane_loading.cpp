/*
 * Moves the requests of panes 1 and 2 between the live UmaPanes, UmaPaneData values and the
 * history slot at UmaHistPos, and turns them into shown pages. Setting or restoring a request
 * paints nothing by itself; LoadBothUmaPanes or ReloadUmaPanes has to run afterwards. Both go
 * through one routine that loads, fills the labels and paints.
 */
#include "views/windows/uma_pane_loading.h"

#include "store/windows/store_faults_run.h"
#include "ui/application.h"
#include "views/uma_career.h"
#include "views/window_histories.h"
#include "views/windows/uma_form_labels.h"
#include "views/windows/uma_pages.h"

namespace tavrin {
namespace {

// Both panes loaded (firstPane first), their labels and pages shown; what
// the loads met of damaged store files is told once afterwards, and when
// the user had it mended the panes are loaded and shown once more.
void LoadShowAndTell(int firstPane) {
  // Kept as a callable so that a repeat runs the whole sequence again, with painting only after
  // both loads are done.
  const auto loadAndShow = [firstPane] {
    StoreFaults faults = LoadUmaPaneWithMessages(firstPane);
    // The other pane: 3 - 2 gives 1 and 3 - 1 gives 2, so firstPane must be 1 or 2.
    faults.Add(LoadUmaPaneWithMessages(3 - firstPane));
    FillUmaLabels();
    PaintSenrekiPage(2);
    PaintSenrekiPage(1);
    return faults;
  };
  DoAndTellStoreFaults(loadAndShow);
}

UmaPaneData PaneRequest(int pane) {
  const UmaPane& p = UmaPanes[pane];
  // The empty sixth value is the owner's name, which SetUmaPaneRequest does not take either; a
  // stored request carries the owner by code.
  return UmaPaneData{p.UmaPaneKettou, p.UmaPaneName, p.UmaPaneChouCode, p.UmaPaneChouName,
                     p.UmaPaneBanushiCode, {}, p.UmaPaneKigou};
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

void SetUmaPaneRequest(int pane, const UmaPaneData& d) {
  UmaPane& p = UmaPanes[pane];
  // A text shorter than the limit stays whole, and position 0 is valid even for an empty string,
  // so these cuts do not throw.
  p.UmaPaneKettou = d.Kettou.substr(0, 10);
  p.UmaPaneName = d.Name.substr(0, 36);
  p.UmaPaneChouCode = d.ChouCode.substr(0, 5);
  p.UmaPaneChouName = d.ChouName.substr(0, 8);
  p.UmaPaneBanushiCode = d.BanushiCode.substr(0, 6);
  p.UmaPaneKigou = d.Kigou.substr(0, 2);
}

void StoreUmaHistEntry() {
  UmaHistEntry& e = UmaHistory[UmaHistPos];
  // Emptied first, so that nothing of an earlier visit to this slot survives in it.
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

void RestoreUmaHistEntry() {
  const UmaHistEntry& e = UmaHistory[UmaHistPos];
  SetUmaPaneRequest(1, UmaHistPane(e, 1));
  SetUmaPaneRequest(2, UmaHistPane(e, 2));
  // Same order as StoreUmaHistEntry writes: course kind at 0, distance kind at 1.
  UmaCourseKind = static_cast<std::uint8_t>(e.UmaHistView[0]);
  UmaKyoriKind = static_cast<std::uint8_t>(e.UmaHistView[1]);
  UmaHiduke = e.UmaHistHiduke;
  UmaYoubi = e.UmaHistYoubi;
  UmaMode = e.UmaHistMode;
}

void ClearUmaCareers() {
  for (int pane = 1; pane <= 2; ++pane) {
    UmaPanes[pane].UmaPaneSenrekiCount = 0;
    UmaPanes[pane].UmaPaneFusoku = 0;
    for (SenrekiRow& r : UmaPanes[pane].Senreki) r.SenrekiKeibajou.clear();
  }
  UmaPageTop = {1, 1, 1};
  UmaHoverPane = 0;
  UmaHoverRow = -1;
}

void LoadBothUmaPanes() { LoadShowAndTell(2); }

StoreFaults LoadUmaPaneWithMessages(int pane) {
  // The callback pumps messages during the load, so other handlers can run before it returns.
  return LoadUmaPane(pane, [] {
    if (ui::Application) ui::Application->ProcessMessages();
  });
}

void ReloadUmaPanes(int firstPane) {
  // Reset before the load, since painting uses these tops; LoadBothUmaPanes leaves them as they
  // are.
  UmaPageTop = {1, 1, 1};
  LoadShowAndTell(firstPane);
}

}  // namespace tavrin
