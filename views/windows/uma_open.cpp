/*
 * Turns one request into the shared state that the horse window works from, then loads it. The
 * surface and distance views are derived first, so that StoreUmaHistEntry runs with the complete
 * request in place. Without a window the state and history are still updated.
 */
#include "views/windows/uma_open.h"

#include "core/sub_windows.h"
#include "views/uma_panes.h"
#include "views/window_histories.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma_pane_loading.h"

namespace tavrin {

void ShowUmaForm(const UmaPaneData& pane1, const UmaPaneData& pane2, std::int32_t kyori,
                 const std::string& shibaDa, const std::string& asOf, const std::string& youbi,
                 std::uint8_t mode) {
  SetUmaPaneRequest(1, pane1);
  SetUmaPaneRequest(2, pane2);
  UmaKyori = kyori;
  UmaShibaDa = shibaDa.substr(0, 2);
  UmaHiduke = asOf.substr(0, 8);
  UmaYoubi = youbi.substr(0, 2);
  UmaMode = mode;
  ActiveDetailWin = 1;
  // Jump races count as turf. The ranges differ by surface: 2000 m is the middle range on turf but
  // long on dirt.
  UmaCourseKind = UmaShibaDa == "芝" || UmaShibaDa == "障" ? 0 : 1;
  if (UmaCourseKind == 0) {
    UmaKyoriKind = kyori >= 2500 ? 3 : kyori <= 1600 ? 1 : 2;
  } else {
    UmaKyoriKind = kyori >= 2000 ? 3 : kyori <= 1400 ? 1 : 2;
  }
  PushHistoryEntry(UmaHistory, UmaHistPos);
  StoreUmaHistEntry();
  // The entry keeps what the caller passed, owner names included.
  SetUmaHistPane(UmaHistory[UmaHistPos], 1, pane1);
  SetUmaHistPane(UmaHistory[UmaHistPos], 2, pane2);
  ClearUmaCareers();
  if (!UmaForm) return;
  if (Uma2Open) {
    CloseUma2();
  } else {
    UmaForm->SetWindowState(ui::wsNormal);
    UmaForm->Show();
    UmaForm->TojiruBtn.SetFocus();
  }
  LoadBothUmaPanes();
}

}  // namespace tavrin
