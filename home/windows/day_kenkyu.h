// The one-day tab's research button: the research window on the day's hit
// rates and returns, once the day's payouts are stored for every race that
// was run and the day has been predicted.
#pragma once

#include <cstdint>
#include <optional>

namespace tavrin {

// The races of the loaded day that were run: those whose race record is
// kept and not of data kind "9" (cancelled), over every venue and race.
std::int32_t DayRacesRun();

// The loaded day's stored payout records (not deleted); 0 without the
// payout file, nothing when it cannot be read (LastStoreError says why).
std::optional<std::int64_t> DayPayoutCount();

// The handler: with payouts missing it offers the update, after an update
// that brought them it predicts the day again (the grade needs the final
// going and odds), and it predicts a day not yet predicted; then the
// research window.
void AYKenkyuBtnClick();

}  // namespace tavrin
