#include <cairo.h>

#include <algorithm>

#include "ui/graphics.h"

namespace ui {

namespace {

// A white opaque surface of the given size (0 x 0 is a valid empty surface).
cairo_surface_t* NewWhiteSurface(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

// A white surface of the given size with source painted at its top-left.
cairo_surface_t* CopyToNewSurface(cairo_surface_t* source, int width, int height) {
  cairo_surface_t* surface = NewWhiteSurface(width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

}  // namespace

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      surface_(NewWhiteSurface(width_, height_)),
      canvas_(this) {}

TBitmap::~TBitmap() { cairo_surface_destroy(surface_); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  cairo_surface_t* resized = CopyToNewSurface(surface_, width, height);
  cairo_surface_destroy(surface_);
  surface_ = resized;
  width_ = width;
  height_ = height;
  Touch();
}

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  cairo_surface_t* copy = CopyToNewSurface(other.surface_, other.width_, other.height_);
  cairo_surface_destroy(surface_);
  surface_ = copy;
  width_ = other.width_;
  height_ = other.height_;
  Touch();
}

}  // namespace ui
