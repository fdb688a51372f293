/*
 * Renews the clock stamp and, while a planner exists, rewrites its deadline label from leg 1's
 * race record, the planner's day and the current time.
 */
#include "betting/windows/win5_shimekiri.h"

#include <string>

#include "betting/windows/win5_form.h"
#include "betting/win5_shimekiri_text.h"
#include "betting/win5_state.h"
#include "racecard/race_day_state.h"
#include "store/layouts_race.h"

namespace tavrin {

void UpdateWin5Shimekiri() {
  UpdateNowStamp();
  if (!WIN5Form) return;
  WIN5Form->ShimekiriLbl.SetCaption(Win5ShimekiriText(
      WIN5Form->Day, DayRecord(DayRAText, Win5LegRAOffset[1], RA::kLength), Win5DataKubun, NowFromStamp()));
}

}  // namespace tavrin
