// Opening the two research windows from the main window: each is created
// for one use and shown modally with its mode set; a race handed back by a
// result window opened from it (modal result 9, or 10 with a prediction)
// is opened as the race card.
#pragma once

#include <array>
#include <string>

namespace tavrin {

// The one-day research of the loaded day of raceDate (yyyymmdd);
// hidukeCaption and jouNames are the one-day tab's date and venue captions.
// The caller has checked that the day's payouts are stored and the day
// predicted.
void RunAYKenkyu(const std::string& raceDate, const std::string& hidukeCaption,
                 const std::array<std::string, 3>& jouNames);

// The watched-horse research on this year's and the nine previous years'
// watch lists.
void RunNRKenkyu();

}  // namespace tavrin
