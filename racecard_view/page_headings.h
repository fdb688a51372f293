// The column headings of the painted pages: visible panels over the top 18
// pixels of the page image.
#pragma once

#include "racecard_view/page_layout.h"
#include "ui/controls.h"

namespace tavrin {

inline constexpr ui::TColor kHeadingColor = ui::RGB(176, 192, 255);

inline void PlaceHeading(ui::TPanel& panel, int left, int width, const char* caption) {
  panel.SetBounds(left, 0, width, kHeaderHeight);
  panel.Color = kHeadingColor;
  panel.Caption = caption;
}

}  // namespace tavrin
