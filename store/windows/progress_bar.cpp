/*
 * Paints the whole bar afresh from Position and Max: a white ground, then the navy part over it.
 */
#include "store/windows/progress_bar.h"

#include <algorithm>

namespace tavrin {

TProgressBar::TProgressBar(ui::TControl* parent, std::string name) : ui::TPaintBox(parent, std::move(name)) {
  OnPaint = [this] {
    ui::TCanvas& c = Canvas();
    c.Brush.Color = ui::clWhite;
    c.FillRect(ClientRect());
    // Multiplied as long long before dividing: Width 360 at 50 of 200 gives 90 pixels. A Max of 0
    // fills nothing.
    const long long filled = Max > 0 ? static_cast<long long>(Width) * std::min(Position, Max) / Max : 0;
    c.Brush.Color = ui::clNavy;
    if (filled > 0) c.FillRect(ui::TRect{0, 0, static_cast<int>(filled), Height});
  };
}

void TProgressBar::SetPosition(int position) {
  Position = position;
  Invalidate();
}

}  // namespace tavrin
