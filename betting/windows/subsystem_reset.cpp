/*
 * Puts the shared state of the betting windows back to its start values. The form pointers are
 * only set to null, not deleted, so the forms must be owned and released elsewhere.
 */
#include "betting/windows/subsystem_reset.h"

#include "betting/windows/bunpai_form.h"
#include "betting/windows/entry.h"
#include "betting/windows/kaime_form.h"
#include "betting/windows/shuushi_breakdown.h"
#include "betting/windows/shuushi_days.h"

namespace tavrin {

void ResetBettingWindows() {
  ResetShuushiDayGlobals();
  ResetShuushiBreakdownGlobals();
  KaimeForm = nullptr;
  KaimeOpen = 0;
  BunpaiForm = nullptr;
  BunpaiOpen = false;
  KaimeSource = kKaimeTavrin;
  KaimeStyle = 1;
  KaimeExists = false;
}

}  // namespace tavrin
