// The race-result window's grid row chosen from code: no runner selected,
// or a row moved to without the grid's click handler.
#pragma once

namespace tavrin {

// The grid's current row below the runners and no runner selected.
void DeselectSeisekiRow();
// Moves the grid's current row without the grid's click handler.
void SetSeiGridRow(int row);

}  // namespace tavrin
