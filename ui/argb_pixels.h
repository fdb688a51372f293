// Direct access to the pixels of an opaque ARGB32 cairo image surface, where a
// pixel is the native 32-bit word 0xFFRRGGBB. Callers flush the surface before
// reading and mark it dirty after writing.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "ui/graphics.h"

namespace ui {

inline std::uint32_t* PixelRow(cairo_surface_t* surface, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                          y * cairo_image_surface_get_stride(surface));
}

inline std::uint32_t ArgbFromRgb(int r, int g, int b) {
  return 0xFF000000u | (std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) |
         std::uint32_t(b & 0xFF);
}

inline std::uint32_t ArgbFromColor(TColor c) {
  return ArgbFromRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor ColorFromArgb(std::uint32_t p) {
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Sets colour c as the cairo source.
inline void SetSourceColor(cairo_t* cr, TColor c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

}  // namespace ui
