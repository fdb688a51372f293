#include "betting/subsystem_reset.h"

#include "betting/bunpai_form.h"
#include "betting/entry.h"
#include "betting/kaime_form.h"
#include "betting/shuushi_breakdown.h"
#include "betting/shuushi_days.h"
#include "betting/win5_selection.h"
#include "betting/win5_state.h"

namespace tavrin {

void ResetBettingSubsystem() {
  ResetShuushiDayGlobals();
  ResetShuushiBreakdownGlobals();
  KaimeForm = nullptr;
  KaimeOpen = 0;
  BunpaiForm = nullptr;
  BunpaiOpen = false;
  KaimeSource = kKaimeTavrin;
  KaimeStyle = 1;
  KaimeExists = false;
  Win5SelTbl = {};
  ResetWin5State();
}

}  // namespace tavrin
