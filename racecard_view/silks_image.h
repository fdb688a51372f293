// The racing-silks picture of a runner as the live panel shows it: the data
// service's 50 x 50 bitmap shrunk to 25 x 25.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ui/graphics.h"

namespace tavrin {

inline constexpr int kSilksShownSize = 25;
// Rows top down, pixels left to right.
using SilksPicture = std::array<std::array<ui::TColor, kSilksShownSize>, kSilksShownSize>;

// The shrunk picture of bitmap (a BMP file: "BM", a 54-byte header, 24-bit
// pixels of 50 x 50, rows of 152 bytes from the bottom up): each pixel is the
// rounded mean of a 2 x 2 block, black when a pixel of the block's upper
// row is pure black, so that outlines survive. Nothing for a bitmap that
// IsSilksBitmap (core/silks_bitmap_check.h) refuses.
std::optional<SilksPicture> ShrinkSilks(const std::vector<char>& bitmap);

// Draws the silks of description (the runner's silks text) with its top-left
// corner at (x, y), as the data service gives them; nothing when the service
// gives no picture or a picture ShrinkSilks refuses.
void DrawSilks(ui::TCanvas& canvas, int x, int y, const std::string& description);

}  // namespace tavrin
