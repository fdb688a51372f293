#include "views/subsystem_reset.h"

#include "views/ay_kenkyu_form.h"
#include "views/seiseki_form.h"
#include "views/seiseki_memo.h"
#include "views/seiseki_state.h"
#include "views/uma2_form.h"
#include "views/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {

void ResetViewsSubsystem() {
  UmaForm = nullptr;
  UmaHistPos = 0;
  Uma2Form = nullptr;
  Uma2Open = 0;
  SeisekiForm = nullptr;
  SeisekiHistPos = 0;
  ResetSeisekiState();
  SeisekiMemoKey.clear();
  SeisekiMemoUnsaved = false;
  ResetWindowHistories();
  AYKenkyuForm = nullptr;
  AYKenkyuMode = NRKenkyuMode = false;
}

}  // namespace tavrin
