#include "explorers/subsystem_reset.h"

#include "explorers/banushi_form.h"
#include "explorers/chou2_form.h"
#include "explorers/chou_form.h"
#include "explorers/kettou_form.h"
#include "explorers/kishu2_form.h"
#include "explorers/kishu_form.h"
#include "explorers/person_windows.h"
#include "explorers/search_dialogs.h"
#include "explorers/shuboba_form.h"

namespace tavrin {

void ResetExplorersSubsystem() {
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
  ShubobaOpen = 0;
  BanushiForm = nullptr;
  BanushiOpen = 0;
}

}  // namespace tavrin
