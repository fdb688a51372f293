// One line of Shift-JIS text laid out by pango in a TFont, measured exactly as
// it is drawn: no hinting and unrounded glyph positions, so with IPAGothic a
// half-width character is Height / 2 pixels wide and a full-width one Height.
#pragma once

#include <memory>
#include <string>

#include "ui/graphics.h"

typedef struct _PangoLayout PangoLayout;

namespace ui {

// The logical extent of one line in whole pixels, as TextLayout measures it.
struct TextExtent {
  int width = 0, height = 0;
};

// TextLayout's extent of the text, kept for the texts measured last: labels
// and canvases measure the same few captions over and over.
TextExtent MeasureText(const TFont& font, const std::string& sjisText);

class TextLayout;

// The layout of the text in the font, kept for the texts laid out last:
// pages draw the same labels, names and figures over and over, and laying a
// text out (itemizing and shaping) costs more than drawing it. A kept layout
// is the one a new TextLayout of the same family, height, style and text
// would be, so it draws the same pixels.
std::shared_ptr<const TextLayout> LaidOutText(const TFont& font, const std::string& sjisText);

class TextLayout {
 public:
  TextLayout(const TFont& font, const std::string& sjisText);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Logical extent in whole pixels (pango's width and height, rounded).
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Draws the text with its logical top-left corner at (x, y) in the current
  // cairo source.
  void Show(cairo_t* cr, int x, int y) const;

 private:
  PangoLayout* layout_;
  int width_ = 0, height_ = 0;
};

}  // namespace ui
