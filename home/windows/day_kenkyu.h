// The one-day tab's research button: the research window on the day's hit
// rates and returns, once the day's payouts are stored for every race that
// was run and the day has been predicted.
#pragma once

namespace tavrin {

// The handler: with payouts missing it offers the update, after an update
// that brought them it predicts the day again (the grade needs the final
// going and odds), and it predicts a day not yet predicted; then the
// research window.
void AYKenkyuBtnClick();

}  // namespace tavrin
