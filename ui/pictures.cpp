/*
 * Gives image and paint box controls a bitmap to draw on.
 */
#include "ui/pictures.h"

namespace ui {

TImage::TImage(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 105;
  Height = 105;
}

TBitmap& TImage::Picture() {
  // Sized only while empty, so later changes to Width or Height leave an existing picture as it
  // is.
  if (bitmap_.Empty() && Width > 0 && Height > 0) bitmap_.SetSize(Width, Height);
  // The caller may draw through the returned reference, so each access asks for a repaint.
  Invalidate();
  return bitmap_;
}

TCanvas& TImage::Canvas() { return Picture().Canvas(); }

TPaintBox::TPaintBox(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 105;
  Height = 105;
}

void TPaintBox::PaintNow() {
  TControl::PaintNow();
  if (bitmap_.Width() != Width || bitmap_.Height() != Height) bitmap_.SetSize(Width, Height);
  TCanvas& c = bitmap_.Canvas();
  c.Brush.Style = bsSolid;
  // The background follows the parent; the box's own Color counts only without one.
  c.Brush.Color = Parent() ? Parent()->EffectiveColor() : Color;
  c.FillRect(ClientRect());
  c.Font = Font;
  if (OnPaint) OnPaint();
}

}  // namespace ui
