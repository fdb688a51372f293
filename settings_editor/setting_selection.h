// Choosing the prediction setting on the settings page and reloading the
// page.
#pragma once

namespace tavrin {

// Saves an edited setting first (a new one asks its name), then makes the
// item of MKYosouBox the selected setting in all three boxes, loads it,
// predicts the open race again and shows the setting on the page.
void SelectYosouSetting();

// A choice in the race-card or one-day box: the settings page's box shows it too.
void ShowSelectedSetting();

}  // namespace tavrin
