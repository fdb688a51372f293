// The career pages of the horse window: eight painted rows per pane, the
// newest race of a page in the bottom row, paging buttons that repeat while
// held, the row under the mouse highlighted and a click opening its race.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/career_row_painter.h"
#include "ui/graphics.h"

namespace tavrin {

struct SenrekiRow;

// Career index shown in the bottom row of each pane (1 = newest), at least 1.
inline std::array<std::int32_t, 3> UmaPageTop{1, 1, 1};
inline int UmaHoverPane = 0;  // 0 = no highlighted row
inline int UmaHoverRow = -1;
inline bool UmaRepeatHeld = false;  // a repeating page button is held down

// The texts of career index i of pane (drawn by DrawSenrekiTexts,
// core/career_row_painter.h).
SenrekiTexts SenrekiRowTexts(int pane, int i);
// The note about missing starts in a body at (bx, y).
void DrawSenrekiNote(ui::TCanvas& canvas, int bx, int y, std::int32_t missing);
// The result text of a row in mode (0 as of the race day, 1 latest).
std::string SenrekiChakuText(const SenrekiRow& row, std::uint8_t mode);

enum class PageButton { kTop, kEnd, kPageUp, kPageDown, kUp, kDown };
// The top after a press of button with count rows, top and missing starts,
// on a page of rows rows.
std::int32_t PageTopAfter(PageButton button, std::int32_t count, std::int32_t top, std::int32_t fusoku,
                          std::int32_t rows = 8);

// Colours of row r of pane's page: body and headline.
void SenrekiRowColors(int pane, int r, ui::TColor& body, ui::TColor& head);

// Paints the eight rows of pane on the window's career image.
void PaintSenrekiPage(int pane);
// Highlight of the row at (x, y) of the window's client area, or none.
void HoverSenrekiAt(int x, int y);
void UnhoverSenrekiRow();
// Opens the highlighted race in the result window.
void OpenHoveredRace();
// True when (x, y) lies in a pane's career area.
bool InCareerArea(int x, int y);

// A page button of pane pressed: one step, then, while it stays held, a
// step after 400 ms and after every further 100 ms. Other handlers stay out
// while it pumps messages.
void PressPageButton(int pane, PageButton button, bool repeating);

}  // namespace tavrin
