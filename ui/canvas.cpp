#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "ui/argb_pixels.h"
#include "ui/graphics.h"
#include "ui/text_layout.h"

namespace ui {

namespace {

// A cairo context on a bitmap for one drawing call. Shapes are drawn without
// antialiasing so that every pixel is either painted or not, as on the
// desktop framework. Creating one counts as a change of the bitmap.
struct Context {
  explicit Context(TBitmap* bitmap) : cr(cairo_create(bitmap->Surface())) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    bitmap->Touch();
  }
  ~Context() { cairo_destroy(cr); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  cairo_t* const cr;
};

// Dash lengths in pixels of the framework's pen styles.
constexpr double kDash[] = {18, 6};
constexpr double kDot[] = {3, 3};

int PenWidth(const TPen& pen) { return std::max(pen.Width, 1); }

// Sets colour, width and dashes of pen on cr for a stroke.
void ApplyPen(cairo_t* cr, const TPen& pen) {
  SetSourceColor(cr, pen.Color);
  cairo_set_line_width(cr, PenWidth(pen));
  if (pen.Style == psDash) cairo_set_dash(cr, kDash, 2, 0);
  if (pen.Style == psDot) cairo_set_dash(cr, kDot, 2, 0);
}

// Whether pixel number i along a one-pixel line is painted by the pen style.
bool PenPatternOn(TPenStyle style, int i) {
  if (style == psDash) return i % 24 < 18;
  if (style == psDot) return i % 6 < 3;
  return true;
}

// Fills the path on cr with the brush unless it is clear, keeping the path.
void FillWithBrush(cairo_t* cr, const TBrush& brush) {
  if (brush.Style == bsClear) return;
  SetSourceColor(cr, brush.Color);
  cairo_fill_preserve(cr);
}

// Strokes the path on cr with the pen unless it is clear.
void StrokeWithPen(cairo_t* cr, const TPen& pen) {
  if (pen.Style == psClear) return;
  ApplyPen(cr, pen);
  cairo_stroke(cr);
}

TRect Normalized(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  return TRect{left, top, right, bottom};
}

// A new surface with the pixels of source.
cairo_surface_t* CopyOf(cairo_surface_t* source) {
  cairo_surface_t* copy = cairo_surface_create_similar_image(
      source, CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(source),
      cairo_image_surface_get_height(source));
  cairo_t* cr = cairo_create(copy);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return copy;
}

// Paints sourceRect of source scaled onto dest of the bitmap (nearest pixel,
// as the framework's default stretch mode). A bitmap drawn onto itself is
// read from a copy taken first.
void StretchSurface(TBitmap* target, const TRect& dest, cairo_surface_t* source,
                    const TRect& sourceRect) {
  if (dest.Width() <= 0 || dest.Height() <= 0 || sourceRect.Width() <= 0 ||
      sourceRect.Height() <= 0) {
    return;
  }
  cairo_surface_t* from =
      source == target->Surface() ? CopyOf(source) : cairo_surface_reference(source);
  Context ctx(target);
  cairo_t* cr = ctx.cr;
  cairo_rectangle(cr, dest.Left, dest.Top, dest.Width(), dest.Height());
  cairo_clip(cr);
  cairo_translate(cr, dest.Left, dest.Top);
  cairo_scale(cr, double(dest.Width()) / sourceRect.Width(),
              double(dest.Height()) / sourceRect.Height());
  cairo_set_source_surface(cr, from, -sourceRect.Left, -sourceRect.Top);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, sourceRect.Width(), sourceRect.Height());
  cairo_fill(cr);
  cairo_surface_destroy(from);
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
  const std::shared_ptr<const TextLayout> kept = LaidOutText(Font, text);
  const TextLayout& layout = *kept;
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  if (Brush.Style != bsClear) {
    SetSourceColor(cr, Brush.Color);
    cairo_rectangle(cr, x, y, layout.Width(), layout.Height());
    cairo_fill(cr);
  }
  SetSourceColor(cr, Font.Color);
  layout.Show(cr, x, y);
  PenPos = TPoint{x + layout.Width(), y};
  target_->NoteText(text, TRect{x, y, x + layout.Width(), y + layout.Height()});
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  // Blank text (the empty cells of a grid) shows no ink unless it is under-
  // or struck through: it is not laid out, only measured.
  const bool blank =
      !(Font.Style & (fsUnderline | fsStrikeOut)) && text.find_first_not_of(' ') == std::string::npos;
  std::shared_ptr<const TextLayout> layout;
  TextExtent extent;
  if (blank) {
    extent = MeasureText(Font, text);
  } else {
    layout = LaidOutText(Font, text);
    extent = {layout->Width(), layout->Height()};
  }
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  cairo_rectangle(cr, r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
  cairo_clip_preserve(cr);
  FillWithBrush(cr, Brush);
  cairo_new_path(cr);
  if (layout) {
    SetSourceColor(cr, Font.Color);
    layout->Show(cr, x, y);
  }
  if (Brush.Style != bsClear) target_->CoverText(r);
  target_->NoteText(text, TRect{std::max(x, r.Left), std::max(y, r.Top), std::min(x + extent.width, r.Right),
                                std::min(y + extent.height, r.Bottom)});
}

int TCanvas::TextWidth(const std::string& text) { return MeasureText(Font, text).width; }

int TCanvas::TextHeight(const std::string& text) { return MeasureText(Font, text).height; }

void TCanvas::FillRect(const TRect& r) {
  if (Brush.Style == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
  target_->CoverText(r);
  if (target_->FillWhole(r, Brush.Color)) return;
  Context ctx(target_);
  SetSourceColor(ctx.cr, Brush.Color);
  cairo_rectangle(ctx.cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_fill(ctx.cr);
}

void TCanvas::FrameRect(const TRect& r) {
  if (Brush.Style == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  SetSourceColor(cr, Brush.Color);
  cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  cairo_rectangle(cr, r.Left + 1, r.Top + 1, std::max(r.Width() - 2, 0),
                  std::max(r.Height() - 2, 0));
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  const TRect r = Normalized(left, top, right, bottom);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (Brush.Style != bsClear) target_->CoverText(r);
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  cairo_rectangle(cr, r.Left, r.Top, r.Width(), r.Height());
  FillWithBrush(cr, Brush);
  cairo_new_path(cr);
  // The outline lies inside the rectangle; a one-pixel pen runs through the
  // centres of its edge pixels.
  const double inset = PenWidth(Pen) / 2.0;
  cairo_rectangle(cr, r.Left + inset, r.Top + inset, r.Width() - 2 * inset, r.Height() - 2 * inset);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  StrokeWithPen(cr, Pen);
}

void TCanvas::MoveTo(int x, int y) { PenPos = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y) {
  const TPoint from = PenPos;
  PenPos = TPoint{x, y};
  if (Pen.Style == psClear) return;
  if (PenWidth(Pen) > 1) {
    Context ctx(target_);
    cairo_t* cr = ctx.cr;
    cairo_move_to(cr, from.X + 0.5, from.Y + 0.5);
    cairo_line_to(cr, x + 0.5, y + 0.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    StrokeWithPen(cr, Pen);
    return;
  }
  // Bresenham from PenPos, stopping before the end point.
  cairo_surface_t* surface = target_->Surface();
  cairo_surface_flush(surface);
  const std::uint32_t argb = ArgbFromColor(Pen.Color);
  const int w = target_->Width(), h = target_->Height();
  const int dx = std::abs(x - from.X), dy = -std::abs(y - from.Y);
  const int sx = from.X < x ? 1 : -1, sy = from.Y < y ? 1 : -1;
  int px = from.X, py = from.Y, err = dx + dy;
  for (int i = 0; px != x || py != y; ++i) {
    if (PenPatternOn(Pen.Style, i) && px >= 0 && px < w && py >= 0 && py < h) {
      PixelRow(surface, py)[px] = argb;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      px += sx;
    }
    if (e2 <= dx) {
      err += dx;
      py += sy;
    }
  }
  cairo_surface_mark_dirty(surface);
  target_->Touch();
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
  const TRect r = Normalized(left, top, right, bottom);
  if (r.Width() <= 0 || r.Height() <= 0) return;
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  // Through the centres of the outermost pixels of the bounding box.
  const double rx = std::max((r.Width() - 1) / 2.0, 0.5),
               ry = std::max((r.Height() - 1) / 2.0, 0.5);
  cairo_save(cr);
  cairo_translate(cr, (r.Left + r.Right) / 2.0, (r.Top + r.Bottom) / 2.0);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_restore(cr);
  FillWithBrush(cr, Brush);
  StrokeWithPen(cr, Pen);
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  Context ctx(target_);
  cairo_t* cr = ctx.cr;
  for (const TPoint& p : points) cairo_line_to(cr, p.X + 0.5, p.Y + 0.5);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  FillWithBrush(cr, Brush);
  StrokeWithPen(cr, Pen);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  const TRect all{0, 0, bitmap.Width(), bitmap.Height()};
  const TRect dest{x, y, x + all.Right, y + all.Bottom};
  StretchSurface(target_, dest, bitmap.Surface(), all);
  target_->CopyTextRuns(bitmap, all, dest);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
  const TRect all{0, 0, bitmap.Width(), bitmap.Height()};
  StretchSurface(target_, dest, bitmap.Surface(), all);
  target_->CopyTextRuns(bitmap, all, dest);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  StretchSurface(target_, dest, source.Target()->Surface(), sourceRect);
  target_->CopyTextRuns(*source.Target(), sourceRect, dest);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height()) return clNone;
  if (const std::optional<TColor> solid = target_->SolidColor()) return *solid;
  cairo_surface_flush(target_->Surface());
  return ColorFromArgb(PixelRow(target_->Surface(), y)[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= target_->Width() || y >= target_->Height()) return;
  target_->Touch();
  cairo_surface_t* surface = target_->Surface();
  cairo_surface_flush(surface);
  PixelRow(surface, y)[x] = ArgbFromColor(color);
  cairo_surface_mark_dirty_rectangle(surface, x, y, 1, 1);
}

}  // namespace ui
