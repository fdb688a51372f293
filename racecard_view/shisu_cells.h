// The painters of the index page's own columns on ShisuImg: the program
// mark, this race's and the overall indices, the figures of the five past
// runs with the best runs coloured, and the disregarded runs. Every painter
// does nothing while the main window has no pages.
#pragma once

#include "racecard/race_card_state.h"
#include "ui/graphics.h"

namespace tavrin {

// The ground of each past-run cell as last painted: pink for the run with
// the runner's best speed figure, light blue for its best closing figure
// above 500, white otherwise (ties colour every run that reaches the best).
inline GosouTable<ui::TColor> ShisuCellColor{};

// The colour a past-run cell of row takes (not hovered) from the figures.
ui::TColor ShisuRunColor(int row, int race);

// One row's painters (on ShisuImg).
void PaintSSNalveMarkText(int row);
void PaintKonkaiText(int row);
void PaintSougouText(int row);
void PaintShisuCells(int row);
void PaintShisuGosouText(int row);
void PaintSSDogaishiText(int row);
// Every column of the index page right of the shared left columns, for one
// row (HighlightRow and ClearRowHighlight on the index page).
void PaintShisuRowCells(int row);

// Paints the whole index image (nothing without an open card or while the
// index page is not the painters' target).
void PaintShisuPage();

}  // namespace tavrin
