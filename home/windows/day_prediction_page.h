// The one-day prediction tab's page work: setting the page up for the
// loaded day and the handlers of its buttons, going boxes and grids (the
// grids themselves are in day_prediction_grids.h).
#pragma once

#include <cstdint>

#include "home/windows/day_prediction_grids.h"
#include "home/windows/day_prediction_run.h"

namespace tavrin {

// The button that started work last: it gets the focus when the page is set
// up again.
inline constexpr std::int32_t kAYAllYosouBtn = 0;
inline constexpr std::int32_t kAYKenkyuBtn = 1;
inline constexpr std::int32_t kAYOutputBtn = 2;
inline constexpr std::int32_t kAYIPatYosouBtn = 3;
inline std::int32_t AYLastBtn = kAYAllYosouBtn;

// Sets the page up once per loaded day (IchinichiShown): date, venue names,
// headers and race labels; without a card it runs the race-day picker
// first, and refuses a special-registration card.
void ShowDayPredictionGrids();

// The page's grids and going boxes as a run over the day's races follows
// and reads them.
DayRunView DayPageRunView();
// The full run over the day's races (PredictAllRacesCached) followed on the
// page; then what its grids could not hold is told.
void PredictDayOnPage(bool refreshFirst);

void ResetDayPredictionPage();

}  // namespace tavrin
