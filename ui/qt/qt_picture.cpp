/*
 * Turns the framework's bitmaps, colours, fonts and cursors into Qt's, and shows a bitmap in a
 * widget. showBitmap keeps either one colour or an image that shares the bitmap's pixels, and asks
 * for a repaint only when something changed; paintEvent draws from what was kept.
 */
#include "ui/qt/qt_picture.h"

#include <cairo.h>

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace ui {

QImage QtImageOf(const TBitmap& bitmap) {
  if (bitmap.Empty()) return {};
  cairo_surface_t* surface = bitmap.Surface();
  // Finishes cairo's pending drawing before Qt reads the pixels directly.
  cairo_surface_flush(surface);
  // The image holds the surface, which outlives a resize or the bitmap itself.
  return QImage(
      cairo_image_surface_get_data(surface), bitmap.Width(), bitmap.Height(),
      cairo_image_surface_get_stride(surface), QImage::Format_ARGB32_Premultiplied,
      [](void* held) { cairo_surface_destroy(static_cast<cairo_surface_t*>(held)); },
      cairo_surface_reference(surface));
}

QColor QtColorOf(TColor color) {
  if (color == clNone) return {};
  // Red is in the lowest byte: 0xFF8000 is red 0, green 128, blue 255. clNone gives an invalid
  // colour, which the widget takes as no fill.
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QFont QtFontOf(const TFont& font) {
  QFont q(QString::fromStdString(FontFamilyFor(font.Name)));
  // Qt accepts only pixel sizes above zero.
  q.setPixelSize(std::max(font.Height, 1));
  q.setBold(font.Style & fsBold);
  q.setItalic(font.Style & fsItalic);
  q.setUnderline(font.Style & fsUnderline);
  q.setStrikeOut(font.Style & fsStrikeOut);
  return q;
}

Qt::CursorShape QtCursorShape(TCursor cursor) {
  switch (cursor) {
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
  }
}

QtPictureWidget::QtPictureWidget(QWidget* parent, bool opaque) : QWidget(parent) {
  // When opaque, Qt does not erase the background first, so pixels that paintEvent skips keep
  // their old content.
  setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void QtPictureWidget::showBitmap(const TBitmap& bitmap, Placement placement) {
  QSize size(bitmap.Width(), bitmap.Height());
  // The address alone is not enough: the version tells when the same bitmap was drawn on again.
  if (&bitmap == m_source && bitmap.Version() == m_version && size == m_size &&
      placement == m_placement)
    return;
  m_source = &bitmap;
  m_version = bitmap.Version();
  m_size = size;
  m_placement = placement;
  const std::optional<TColor> solid = bitmap.SolidColor();
  // An empty bitmap leaves both the colour and the image unset, and only the fill is painted.
  m_solid = solid && !bitmap.Empty() ? QtColorOf(*solid) : QColor();
  m_image = solid ? QImage() : QtImageOf(bitmap);
  update();
}

void QtPictureWidget::setFill(const QColor& fill) {
  if (fill == m_fill) return;
  m_fill = fill;
  update();
}

void QtPictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  if (m_placement == Placement::TopLeft && m_fill.isValid() &&
      (width() > m_size.width() || height() > m_size.height())) {
    // Only the uncovered part is filled, which avoids flicker under the bitmap: 60x80 in a 100x80
    // widget leaves a strip 40 wide.
    const QRegion beyond = QRegion(rect()) - QRegion(QRect(QPoint(0, 0), m_size));
    for (const QRect& r : beyond) painter.fillRect(r, m_fill);
  }
  if (m_image.isNull() && !m_solid.isValid()) return;
  QRect target;
  switch (m_placement) {
    case Placement::TopLeft:
      target = QRect(QPoint(0, 0), m_size);
      break;
    case Placement::Stretch:
      target = rect();
      break;
    case Placement::Center:
      // A bitmap larger than the widget gets a negative offset and is cropped on both sides: 50
      // wide in 30 starts at -10.
      target = QRect(QPoint((width() - m_size.width()) / 2, (height() - m_size.height()) / 2), m_size);
      break;
  }
  // A bitmap in one colour is painted as that colour: it keeps no pixels.
  if (m_solid.isValid()) {
    painter.fillRect(target, m_solid);
    return;
  }
  if (m_placement == Placement::Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
  } else {
    painter.drawImage(target.topLeft(), m_image);
  }
}

}  // namespace ui
