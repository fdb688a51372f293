// The ticket panel of the prediction page: the program's suggested tickets
// ("Tavrin") or the user's saved tickets of the open race ("User").
#pragma once

namespace tavrin {

// Fills the panel for KaimeSource; the user's view reloads the memo (and,
// while the ticket window is closed, KaimeSaveLst) from the race's ticket
// file and sets KaimeExists.
void ShowSankouKaime();

}  // namespace tavrin
