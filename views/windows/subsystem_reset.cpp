#include "views/windows/subsystem_reset.h"

#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_memo.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/window_histories.h"

namespace tavrin {

void ResetViewsWindows() {
  UmaForm = nullptr;
  UmaHistPos = 0;
  Uma2Form = nullptr;
  Uma2Open = 0;
  SeisekiForm = nullptr;
  SeisekiHistPos = 0;
  SeisekiMemoKey.clear();
  SeisekiMemoUnsaved = false;
  ResetWindowHistories();
  AYKenkyuForm = nullptr;
  AYKenkyuMode = NRKenkyuMode = false;
}

}  // namespace tavrin
