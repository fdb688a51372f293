// Filling the race card's odds page (MainForm->OddsPage) from the odds
// model, the training data and the runner comments of the open race, for the
// selected runner OddsSelUma and the second runner RenSelUma. Nothing
// happens before the main window exists.
#pragma once

namespace tavrin {

// Clears the page, loads the odds (the time-series set of KakoOddsTime
// while KakoOddsMode is set, else the current odds), the training data and
// (unless CommentLoaded) the comments, then fills every part of the page.
// Runs with UIReady cleared, so that moving the grids' rows starts no
// handler. Always true.
bool LoadOddsTab();

// Fills the caption, the three grids, the synthetic odds and the vote
// totals from the loaded model.
void ShowOddsGrids();

// The training memo of OddsSelUma.
void ShowChoukyou();

// The two comment memos and their labels for OddsSelUma.
void ShowComments();

}  // namespace tavrin
