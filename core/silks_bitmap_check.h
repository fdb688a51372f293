// The racing-silks picture the data service hands out (a BMP file: "BM", a
// 54-byte header, 24-bit pixels of 50 x 50, rows of 152 bytes from the bottom
// up), checked once for every window that paints one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "sys/silks_bitmap.h"
#include "ui/graphics.h"

namespace tavrin {

// Rows top down, pixels left to right.
using SilksPixels = std::array<std::array<ui::TColor, sys::kSilksWidth>, sys::kSilksHeight>;

// True when bitmap holds the whole picture (at least 7654 bytes) and its
// header says a 24-bit picture of 50 x 50 whose pixels start at byte 54.
bool IsSilksBitmap(const std::vector<char>& bitmap);

// The pixels of a bitmap IsSilksBitmap takes; nothing for any other.
std::optional<SilksPixels> SilksPixelsOf(const std::vector<char>& bitmap);

// The pixels of the silks of description as the data service draws them;
// nothing without a service, when it gives no picture or one that is short
// or not a silks picture.
std::optional<SilksPixels> FetchSilks(const std::string& description);

}  // namespace tavrin
