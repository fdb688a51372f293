// Showing the model's cairo bitmaps in Qt: a widget that paints a control's
// bitmap (grids, paint boxes, images, owner-drawn lists, form backgrounds),
// and the colour and font conversions every widget uses.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>

#include "ui/graphics.h"
#include "ui/types.h"

namespace ui {

// The bitmap's pixels as an image over its surface, not copied (cairo ARGB32
// is Qt's premultiplied ARGB32): the image keeps the surface alive and shows
// what is drawn on it later; a null image for an empty bitmap.
QImage QtImageOf(const TBitmap& bitmap);
// 0x00BBGGRR as a QColor; an invalid colour for clNone.
QColor QtColorOf(TColor color);
// The installed family for the font's name, Height in pixels, its styles.
QFont QtFontOf(const TFont& font);
// The mouse cursor's shape (crDefault and unknown cursors: the arrow).
Qt::CursorShape QtCursorShape(TCursor cursor);

class QtPictureWidget : public QWidget {
 public:
  enum class Placement { TopLeft, Stretch, Center };
  // An opaque picture covers the whole widget; otherwise what lies outside
  // the picture shows the parent.
  QtPictureWidget(QWidget* parent, bool opaque);
  // Takes the bitmap's pixels when they changed since the last call (or the
  // placement did) and repaints.
  void showBitmap(const TBitmap& bitmap, Placement placement = Placement::TopLeft);
  // What an opaque widget larger than its picture shows beyond it.
  void setFill(const QColor& fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
  QColor m_solid;  // of a bitmap in one colour, shown without an image
  const TBitmap* m_source = nullptr;
  std::uint64_t m_version = 0;
  QSize m_size;
  Placement m_placement = Placement::TopLeft;
  QColor m_fill;
};

}  // namespace ui
