// Opening the detail windows from the race card with the card's context:
// the result of a past race, the horse, jockey and trainer windows. The
// click openers take the runner of the hovered row (through YosouRowOrder on
// the prediction page), move the focus to the page control, do nothing
// without runners or a hovered row, and clear a marking of past races
// afterwards.
#pragma once

#include "views/windows/entry.h"

namespace tavrin {

// The result window on past race HoverCol of row SelUma, with the runner's
// name highlighted, as a new chain of results; the horse window's history
// is cut to its current entry. Nothing for an empty cell.
void OpenPastRaceResult();
// The jockey window on the runner's jockey (the one shown before moves to
// the second pane), filtered to jump or flat races like the open race and
// as of the race date. "騎手は、まだ未定です。" for an undecided jockey.
void OpenCardKishuWindow();
// The trainer window, the same way.
void OpenCardChouWindow();
// OpenCardUmaWindow on the runner of the hovered row.
void OpenHoveredUmaWindow();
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
// The other layout of the past-race cells (GosouMode 1 <-> 2), repainted.
void ToggleGosouMode();

}  // namespace tavrin
