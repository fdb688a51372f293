// The prediction page's memo of the open race's saved tickets (NiniKaimeMemo)
// and the working copy KaimeSaveLst behind it.
#pragma once

#include <string>

namespace tavrin {

// Loads the open race's ticket file into KaimeSaveLst and NiniKaimeMemo, sets
// KaimeExists from it and the ticket source ("User" when the race has user
// marks or tickets, else "Tavrin"); a damaged file is reported.
void LoadOpenRaceKaime();

// No race's tickets: KaimeExists cleared, the version line alone, an empty
// memo.
void ForgetOpenRaceKaime();

// After the working copy was saved: while the prediction page shows, its memo
// follows KaimeSaveLst and the ticket panel is filled again.
void ShowSavedKaime();

// Shows a message of the ticket routines, one window line per "\n" part.
void ReportKaimeMessage(const std::string& message);

}  // namespace tavrin
