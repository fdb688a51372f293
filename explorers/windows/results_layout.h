// Layout helpers of the results explorers: labels and boxes placed the way
// every explorer places them.
#pragma once

#include "ui/controls.h"
#include "ui/lists.h"

namespace tavrin {

inline constexpr ui::TColor kResultsBrown = ui::RGB(128, 64, 0);
inline constexpr ui::TColor kResultsLightYellow = ui::RGB(255, 255, 128);

// A transparent 12 px label at (x, y).
inline void ResultsText(ui::TLabel& label, int x, int y, const char* font = "ＭＳ ゴシック",
                        ui::TFontStyles style = 0, ui::TColor color = ui::clBlack) {
  label.Font.Name = font;
  label.Font.Height = 12;
  label.Font.Style = style;
  label.Font.Color = color;
  label.Transparent = true;
  label.SetBounds(x, y, 10, 13);
}

// A drop-down list of `lines` visible items at (x, y), w wide.
inline void ResultsBox(ui::TComboBox& box, int x, int y, int w, int lines) {
  box.SetBounds(x, y, w, 20);
  box.Style = ui::csDropDownList;
  box.DropDownCount = lines;
}

}  // namespace tavrin
