// What the race-day picker remembers for the whole run, so that it reopens
// where it was left.
#pragma once

#include <cstdint>

namespace tavrin {

inline std::int32_t ShutsubaYearIndex = -1;  // selected item of the year box, -1 none
inline std::int32_t ShutsubaSelRow = 0;      // selected line, 0-based

void ResetRaceDayPickerState();

}  // namespace tavrin
