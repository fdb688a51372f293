// The refusal of the confirmed card's prediction on a special-registration
// card, as the race-card tab shows it.
#pragma once

namespace tavrin {

// When the last LoadRacePrediction refused (TokuYosouRefused) and the
// prediction page is showing: tells the user to open the confirmed card and
// shows the past-runs page. Takes the flag; without a main window it only
// takes it.
void RefuseSpecialRegistrationCard();

}  // namespace tavrin
