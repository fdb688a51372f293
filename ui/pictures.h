// Controls that show a picture: images (a bitmap the program draws on) and
// paint boxes (drawn by their OnPaint handler).
#pragma once

#include "ui/control.h"

namespace ui {

class TImage : public TControl {
 public:
  TImage(TControl* parent, std::string name);
  const char* KindName() const override { return "TImage"; }
  bool Stretch = false;
  bool Center = false;
  // The picture; a first use sizes it to the control.
  TBitmap& Picture();
  // The picture's canvas (sizes it like Picture()); drawing marks the image for repaint.
  TCanvas& Canvas();
  const TBitmap& PictureNoResize() const { return bitmap_; }

 private:
  TBitmap bitmap_;
};

class TPaintBox : public TControl {
 public:
  TPaintBox(TControl* parent, std::string name);
  const char* KindName() const override { return "TPaintBox"; }
  // Valid inside OnPaint: a bitmap of the box's size.
  TCanvas& Canvas() { return bitmap_.Canvas(); }
  const TBitmap& Picture() const { return bitmap_; }
  std::function<void()> OnPaint;
  void PaintNow() override;

 private:
  TBitmap bitmap_;
};

}  // namespace ui
