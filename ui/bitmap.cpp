#include <cairo.h>

#include <algorithm>

#include "ui/argb_pixels.h"
#include "ui/graphics.h"

namespace ui {

namespace {

// An opaque surface of the given size in one colour (0 x 0 is a valid empty
// surface).
cairo_surface_t* NewSolidSurface(int width, int height, TColor color) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  SetSourceColor(cr, color);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

// A white surface of the given size with source painted at its top-left.
cairo_surface_t* CopyToNewSurface(cairo_surface_t* source, int width, int height) {
  cairo_surface_t* surface = NewSolidSurface(width, height, clWhite);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

}  // namespace

TBitmap::TBitmap() : TBitmap(0, 0) {}

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), canvas_(this) {}

TBitmap::~TBitmap() {
  if (surface_) cairo_surface_destroy(surface_);
}

cairo_surface_t* TBitmap::Surface() const {
  if (!surface_) surface_ = NewSolidSurface(width_, height_, solid_);
  return surface_;
}

std::optional<TColor> TBitmap::SolidColor() const {
  if (surface_) return std::nullopt;
  return ColorFromArgb(ArgbFromColor(solid_));  // as a pixel reads
}

bool TBitmap::FillWhole(const TRect& r, TColor color) {
  if (surface_ || r.Left > 0 || r.Top > 0 || r.Right < width_ || r.Bottom < height_) return false;
  solid_ = color;
  Touch();
  return true;
}

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Without pixels, the bitmap stays solid unless it grows into white; an
  // empty one keeps nothing, and grows white.
  const bool grows = width > width_ || height > height_;
  if (width == 0 || height == 0) {
    if (surface_) cairo_surface_destroy(surface_);
    surface_ = nullptr;
    solid_ = clWhite;
  } else if (surface_ || (grows && solid_ != clWhite && !Empty())) {
    cairo_surface_t* resized = CopyToNewSurface(Surface(), width, height);
    cairo_surface_destroy(surface_);
    surface_ = resized;
  } else if (grows) {
    solid_ = clWhite;
  }
  width_ = width;
  height_ = height;
  // Texts cut off by the new size go.
  std::erase_if(textRuns_, [this](const TTextRun& run) { return run.Box.Right > width_ || run.Box.Bottom > height_; });
  Touch();
}

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  cairo_surface_t* copy = other.surface_ ? CopyToNewSurface(other.surface_, other.width_, other.height_) : nullptr;
  if (surface_) cairo_surface_destroy(surface_);
  surface_ = copy;
  solid_ = other.solid_;
  width_ = other.width_;
  height_ = other.height_;
  textRuns_ = other.textRuns_;
  Touch();
}

}  // namespace ui
