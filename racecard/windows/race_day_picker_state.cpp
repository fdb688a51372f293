/*
 * Puts the picker's remembered position back to no year, first line.
 */
#include "racecard/windows/race_day_picker_state.h"

namespace tavrin {

void ResetRaceDayPickerState() {
  ShutsubaYearIndex = -1;
  ShutsubaSelRow = 0;
}

}  // namespace tavrin
