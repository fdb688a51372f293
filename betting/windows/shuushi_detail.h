// The rows of the balance breakdown: selecting one, opening the jockey,
// trainer or progeny window of a person or sire row, and leaving the
// selection.
#pragma once

namespace tavrin {

// Moves the summary grid's selection from code, firing no click.
void SetShuushiGridRow(int row);

// A click selects a row; a second click on the selected row opens its detail.
void ShuushiGridClick();
void ShuushiGridDblClick();
// The window of the selected row's jockey, trainer or breeding horse; a row
// without a record in the store tells so instead.
void OpenShuushiRowDetail();
// The hand over the header row (which sorts), the arrow elsewhere.
void ShuushiGridMouseMove(int y);
// Drops the summary selection and hands the focus to the day grid.
void ShuushiShtMouseDown();

}  // namespace tavrin
