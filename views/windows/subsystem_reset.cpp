/*
 * Resets the shared window pointers, mode flags and memo state in one go.
 */
#include "views/windows/subsystem_reset.h"

#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_memo.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"
#include "views/windows/uma2_graph_paint.h"

namespace tavrin {

void ResetViewsWindows() {
  UmaForm = nullptr;
  Uma2Form = nullptr;
  Uma2Open = 0;
  SeisekiForm = nullptr;
  SeisekiBaba.clear();
  // Cleared directly, because ForgetSeisekiMemoKey would keep the key while unsaved memos exist.
  SeisekiMemoKey.clear();
  SeisekiMemoUnsaved = false;
  AYKenkyuForm = nullptr;
  AYKenkyuMode = NRKenkyuMode = false;
}

}  // namespace tavrin
