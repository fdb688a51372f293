// Hovering the runner rows of the race card's painted pages: the hovered row
// and column kind (card_hover_state.h) change, the row is lit and the detail
// box below the rows shows the runner's record, the horse's profile or one
// past race. Each routine does nothing when the mouse stays on the same row
// and column kind. The prediction and index pages call them too.
#pragma once

namespace tavrin {

// A past-race cell at (MouseX, MouseY) of the past-race columns: HoverCol
// becomes the race (1 rightmost .. 5 leftmost), SelUma the row; the runner
// part of the box is drawn again unless the row stays and the previous
// column was not the record column (MicroUmaRedraw).
void HoverPastRace();
// The marks-and-odds or rotation column at MouseY: HoverCol kHoverRecord,
// the runner's record box.
void HoverRunnerRecord();
// The name, jockey and trainer block at MouseY: HoverCol kHoverHorse, the
// horse's profile box (not on the prediction page; a horse without a record
// only clears the boxes).
void HoverHorseName();

// The index page: a past-run cell at (MouseX, MouseY) as HoverPastRace
// does on its narrower cells (the box of the past race, with the graph box
// when the row changes); the name block or the disregard column at MouseY
// as HoverHorseName does, with the graph box.
void HoverShisuCell();
void HoverShisuRow();

// PaintTargetImg is the prediction page's image: its rows show the runners
// in YosouRowOrder.
bool PredictionPageIsTarget();

}  // namespace tavrin
