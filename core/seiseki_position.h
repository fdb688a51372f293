// Where the results tab "成績" opens: the item of its year box (-1 before a
// year list was loaded) and the 0-based line of that year's race-day list.
// Other tabs set them before they make the results tab active.
#pragma once

#include <cstdint>

namespace tavrin {

inline std::int32_t SeisekiYearIndex = -1;
inline std::int32_t SeisekiDayRow = 0;

inline void ResetSeisekiPosition() {
  SeisekiYearIndex = -1;
  SeisekiDayRow = 0;
}

}  // namespace tavrin
