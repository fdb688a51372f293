// The painted list of a results explorer: ten 44-pixel slots on the list
// image, the newest run of a page in the bottom slot (slot 0), a 44-pixel
// number box at x 0 and a 307-pixel row box at x 44, each text at the
// place of a template label; the slot under the mouse is lit. A window's
// list is painted by PaintResultsList (results_form.h).
#pragma once

#include "explorers/results_row_texts.h"
#include "explorers/results_run.h"
#include "ui/graphics.h"

namespace tavrin {

// The fill of a slot's row box and number box: white without a run, else
// by the run's finish.
void ResultsRunColors(const ResultsRun* run, ui::TColor& body, ui::TColor& head);

// Frame and fill of slot r.
void DrawResultsSlot(ui::TCanvas& canvas, int r, ui::TColor head, ui::TColor body);

// The texts of slot r on its fills; without personCell the class cell
// takes the person cell's place.
void DrawResultsRowText(ui::TCanvas& canvas, int r, const ResultsRowTexts& x, ui::TColor head, ui::TColor body,
                        bool personCell);

}  // namespace tavrin
