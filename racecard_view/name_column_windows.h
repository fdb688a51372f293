// The jockey, trainer and horse windows from a click on the name columns of
// the hovered row of the race card's painted pages (past five runs,
// prediction, index). Each opener takes the runner of the hovered row
// (through YosouRowOrder on the prediction page), moves the focus to the page
// control, does nothing without runners or a hovered row, and clears a
// marking of past races afterwards.
#pragma once

namespace tavrin {

// The jockey window on the runner's jockey (the one shown before moves to
// the second pane), filtered to jump or flat races like the open race and
// as of the race date. "騎手は、まだ未定です。" for an undecided jockey.
void OpenCardKishuWindow();
// The trainer window, the same way.
void OpenCardChouWindow();
// OpenCardUmaWindow on the runner of the hovered row.
void OpenHoveredUmaWindow();

}  // namespace tavrin
