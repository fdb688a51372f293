// Opening the detail windows from the race card with the card's context:
// the result of the hovered past race and the horse window of a runner.
#pragma once

#include "views/windows/entry.h"

namespace tavrin {

// The result window on past race HoverCol of row SelUma, with the runner's
// name highlighted, as a new chain of results; the horse window's history
// is cut to its current entry. Nothing for an empty cell.
void OpenPastRaceResult();
// The horse window on runner u of the card: the horse already in its left
// pane for the same race date only brings the window back; otherwise the
// horse goes to the left pane and the previous left pane moves to the
// right, as a new chain; the result window's history is cut to its current
// entry. "この競走馬のデータは、登録されていません。" for a horse without a
// horse record.
// REQUIRES: 1 <= u <= RunnerCount.
void OpenCardUmaWindow(int u);
// The horse window's pane data of runner u of the card.
UmaPaneData CardUmaPane(int u);

}  // namespace tavrin
