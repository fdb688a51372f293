/*
 * Loads a bitmap from a file whose first two bytes mark it as BMP or JPEG, and saves one as BMP or
 * PNG, building the whole file in memory before writing it.
 */
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "sys/whole_file.h"
#include "ui/argb_pixels.h"
#include "ui/graphics.h"
#include "ui/image_codecs.h"

namespace ui {

namespace {

cairo_status_t AppendPngBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool TBitmap::LoadFromFile(const std::string& path) {
  const std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes || bytes->size() < 2) return false;
  std::optional<DecodedImage> image;
  if ((*bytes)[0] == 'B' && (*bytes)[1] == 'M') {
    image = DecodeBmp(*bytes);
  } else if (std::uint8_t((*bytes)[0]) == 0xFF && std::uint8_t((*bytes)[1]) == 0xD8) {
    image = DecodeJpeg(*bytes);
  }
  // Nothing has been changed yet, so an unrecognised or undecodable file leaves the bitmap as it
  // was.
  if (!image) return false;

  SetSize(image->width, image->height);
  cairo_surface_t* surface = Surface();
  cairo_surface_flush(surface);
  // Decoded pixels are packed but surface rows follow cairo's stride, so each row is copied
  // separately: at width 5, row 2 starts at element 10.
  for (int y = 0; y < height_; ++y) {
    const auto from = image->pixels.begin() + std::size_t(y) * width_;
    std::copy(from, from + width_, PixelRow(surface, y));
  }
  cairo_surface_mark_dirty(surface);
  Touch();
  return true;
}

bool TBitmap::SaveToFile(const std::string& path) const {
  // EncodeBmp reads in[width - 1] on each row, so zero width must stop here.
  if (Empty()) return false;
  return sys::WriteWholeFile(path, EncodeBmp(*this));
}

bool TBitmap::SaveToPng(const std::string& path) const {
  if (Empty()) return false;
  std::string png;
  if (cairo_surface_write_to_png_stream(Surface(), AppendPngBytes, &png) != CAIRO_STATUS_SUCCESS) {
    return false;
  }
  return sys::WriteWholeFile(path, png);
}

}  // namespace ui
