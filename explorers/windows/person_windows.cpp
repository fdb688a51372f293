/*
 * Puts the shared request values of both person windows back to their start values.
 */
#include "explorers/windows/person_windows.h"

namespace tavrin {

void ResetPersonWindows() {
  KishuKubun = ChouKubun = 1;
  KishuChakudoMode = 1;
  KishuTansakuPane = 1;
  ChouExplorePane = 1;
  KishuPaneCode = {};
  ChouPaneCode = {};
  KishuAsOf.clear();
  ChouAsOf.clear();
}

}  // namespace tavrin
