#include "explorers/windows/subsystem_reset.h"

#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou2_form.h"
#include "explorers/windows/chou2_rows.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu2_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "explorers/windows/search_dialogs.h"
#include "explorers/windows/shuboba_form.h"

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
  ClearChou2Rows();
  Chou2Kikan = 0;
  Chou2KishuSel = 0;
  Chou2Keibajou = Chou2Course = Chou2Kyori = 0;
  Chou2CourseKind = 1;
  Chou2ChakudoMode = 4;
  ChouOpen = 0;
  ShubobaForm = nullptr;
  ShubobaOpen = 0;
  BanushiForm = nullptr;
  BanushiOpen = 0;
  BanushiPaneCode = {};
  BanushiAsOfDate.clear();
}

}  // namespace tavrin
