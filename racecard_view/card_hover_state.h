// Where the mouse is on the race card's painted pages (past five runs,
// prediction, index) and what the past-race cells show: the hovered row and
// column, the detail-box flags, the marking of past races run under the
// same conditions, the past-race layout and the image the painters draw on.
// Every race opening starts the hover state afresh.
#pragma once

#include <cstdint>

#include "ui/graphics.h"

namespace ui {
class TImage;
}

namespace tavrin {

// Hovered column kinds (HoverCol): 1..5 a past race (1 the last race).
inline constexpr int kHoverNone = 0;
inline constexpr int kHoverHorse = -1;   // name to trainer block
inline constexpr int kHoverRecord = -2;  // marks-and-odds and rotation columns

// Last mouse position over a page image, in image coordinates.
inline int MouseX = 0;
inline int MouseY = 0;
// Hovered row 1..RunnerCount, 0 none; hovered column kind.
inline int SelUma = 0;
inline int HoverCol = kHoverNone;
// The runner part of the detail box is drawn again with the next past-race
// detail; the race prize box is up.
inline bool MicroUmaRedraw = true;
inline bool MicroRaceShown = false;
// Some past-race cells are marked (GosouCellColor kMarkedColor).
inline bool GosouMarked = false;
// Texts of the past-race cells: 1 or 2.
inline std::int32_t GosouMode = 1;
// The page image the cell painters draw on (GosouImg, YosouImg, ShisuImg).
inline ui::TImage* PaintTargetImg = nullptr;

// Past-race cell colours (GosouCellColor) and their hovered forms.
inline constexpr ui::TColor kCellWhite = ui::RGB(255, 255, 255);
inline constexpr ui::TColor kWinColor = ui::RGB(255, 208, 208);
inline constexpr ui::TColor kSecondColor = ui::RGB(208, 208, 255);
inline constexpr ui::TColor kMarkedColor = ui::RGB(192, 255, 192);

// Puts every value of this header back to its start value.
void ResetCardHoverState();

}  // namespace tavrin
