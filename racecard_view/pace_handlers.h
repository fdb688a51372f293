// The mouse on the pace page: the name of the runner under a circled number,
// and the horse, jockey or trainer window from a grid row clicked twice.
#pragma once

#include <cstdint>

#include "ui/controls.h"

namespace tavrin {

// The runner row selected in the grid; 0 when none.
inline std::uint8_t TenkaiSelRow = 0;
// The last mouse position over the grid.
inline std::int32_t TenkaiMouseX = 0;
inline std::int32_t TenkaiMouseY = 0;

// A click on the sheet drops the selection (grid row 19).
void TenkaiShtMouseDown();
// Clears the name under the circled numbers.
void TenkaiShtMouseMove();
// The name of the runner whose circled number is under x on style label.
void YStyleLblMouseMove(const ui::TLabel& style, int x);
void ShussouGridMouseMove(int x, int y);
// The first click selects a runner row, a second on it opens its window.
void ShussouGridClick();
void ShussouGridDblClick();
// The window of the grid column under the mouse for the selected runner:
// the horse (columns 0 and 1), the present and previous jockeys (4) or the
// trainer (5); nothing for an empty cell or another column.
void OpenShussouDetail();

}  // namespace tavrin
