/*
 * Clears window pointers and open flags without closing a window here, then resets the state kept
 * between openings, including the picker's remembered position.
 */
#include "racecard/windows/subsystem_reset.h"

#include "racecard/windows/odds_bunseki_form.h"
#include "racecard/windows/odds_kako_form.h"
#include "racecard/windows/race_day_picker_state.h"
#include "racecard/windows/shutsuba_form.h"

namespace tavrin {

void ResetRaceCardWindows() {
  ShutsubaForm = nullptr;
  ShutsubaOpen = false;
  OddsBunsekiForm = nullptr;
  OddsBunsekiOpen = false;
  ResetOddsKakoState();
  ResetRaceDayPickerState();
}

}  // namespace tavrin
