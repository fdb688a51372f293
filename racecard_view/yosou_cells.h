// The cells of the race card's prediction page: one painter per column,
// each drawing row `row` (1-based) for the runner YosouRowOrder[row] on
// YosouImg, and the texts they show.
#pragma once

#include <string>
#include <utility>

#include "racecard_view/page_layout.h"
#include "racecard_view/page_templates.h"
#include "ui/graphics.h"

namespace tavrin {

// Text colours of the page.
inline constexpr ui::TColor kDarkRed = ui::RGB(192, 0, 0);
inline constexpr ui::TColor kDarkBlue = ui::RGB(0, 0, 192);
inline constexpr ui::TColor kBrown = ui::RGB(128, 64, 0);
inline constexpr ui::TColor kOchre = ui::RGB(160, 112, 0);
inline constexpr ui::TColor kGold = ui::RGB(176, 128, 0);
// Index cells: close to the top, and rank 1 or 2.
inline constexpr ui::TColor kIndexNearTop = ui::RGB(208, 208, 255);
inline constexpr ui::TColor kIndexTopTwo = ui::RGB(255, 224, 224);

// An index with one decimal, right-aligned to three digits: 615 "61.5",
// 95 " 9.5".
std::string ShisuValueText(int value);
// The program's and the user's mark of runner u with their decoration, one
// character on each side ("*◎*", " ○ ", " 消 ").
std::string NalveMarkText(int u);
std::string UserMarkText(int u);
// The body-weight change under the odds of runner u ("+12㌔", "＋4㌔",
// "初出走") and its x offset; empty when the line is not drawn.
struct WeightChange {
  std::string text;
  int dx = 0;
};
WeightChange WeightChangeText(int u);
// The interval text of the training cell ("中２", "３月", "10月") and its x
// offset.
WeightChange YasumiText(int u);
// A comment in the two lines of the last column: up to 30 bytes, cut before
// a double-byte character that would not fit, and the next 30 bytes.
std::pair<std::string, std::string> CommentLines(const std::string& comment);

// The text with label's font at the label's place in the cell of panel in
// row, on ground, clipped to the label's box.
void DrawColorCellText(ui::TColor ground, const PagePanel& panel, int row, const std::string& text,
                       const LabelTemplate& label, int dx = 0, int dy = 0);

void PaintYKyakuText(int row);
void PaintSokodikaraText(int row);
void PaintSueShisuText(int row);
void PaintSPShisuText(int row);
void PaintBestSPText(int row);
void PaintDogaishiText(int row);
void PaintNalveMarkText(int row);
void PaintUserMarkText(int row);
void PaintYOddsText(int row);
// The popularity cell's frame and ground (by this race's finishing
// position), then its texts.
void PaintNinkiCell(int row);
void PaintNinkiText(int row);
void PaintYChoukyouText(int row);
void PaintYCommentText(int row);

}  // namespace tavrin
