// Picture file formats that TBitmap reads and writes: BMP and JPEG decoding to
// plain pixels, BMP encoding of a bitmap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/graphics.h"

namespace ui {

// Largest width or height of a picture (cairo's image surface limit).
constexpr int kMaxImageSide = 32767;

// A decoded picture: width * height pixels, top row first, each 0xFFRRGGBB.
struct DecodedImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Decodes a BMP file: BITMAPFILEHEADER, then BITMAPINFOHEADER (or a longer
// later version), 8-bit palettised, 24-bit or 32-bit, rows bottom-up or
// top-down. Empty when the bytes are not such a file or are cut short.
std::optional<DecodedImage> DecodeBmp(std::string_view bytes);

// A 24-bit bottom-up BMP file of the bitmap's pixels.
// REQUIRES: !bitmap.Empty().
std::string EncodeBmp(const TBitmap& bitmap);

// Decodes a baseline or progressive JPEG (greyscale or colour). Empty when
// libjpeg reports an error or the data ends early.
std::optional<DecodedImage> DecodeJpeg(std::string_view bytes);

}  // namespace ui
