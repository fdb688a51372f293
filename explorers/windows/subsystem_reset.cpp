/*
 * Returns the explorer and person windows to their start state in one call, by direct assignments
 * and by the reset routines of the parts that keep more state. A window that gains shared state
 * needs its reset added here.
 */
#include "explorers/windows/subsystem_reset.h"

#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/results_form.h"
#include "explorers/windows/search_dialogs.h"

namespace tavrin {

void ResetExplorersWindows() {
  ResetPersonWindows();
  ResetSearchPick();
  KettouForm = nullptr;
  KettouOpen = 0;
  ResetKettouState();
  KishuForm = nullptr;
  Kishu2Form = nullptr;
  KishuOpen = 0;
  ChouForm = nullptr;
  Chou2Form = nullptr;
  ChouOpen = 0;
  ShubobaForm = nullptr;
  ResetShubobaState();
  BanushiForm = nullptr;
  BanushiOpen = 0;
  BanushiPaneCode = {};
  BanushiAsOfDate.clear();
}

}  // namespace tavrin
