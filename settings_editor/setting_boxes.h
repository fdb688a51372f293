// The three boxes that list the prediction settings: the race-card tab's
// (item 0 "標準予想"), the one-day tab's (item 0 "標準予想") and the
// settings page's MKYosouBox (item 0 "（新規）"). Item k is setting k.
#pragma once

#include <functional>

#include "ui/lists.h"

namespace tavrin {

// The boxes of the other tabs; app sets them. Unset or null, a box is left out.
struct SettingBoxLinks {
  std::function<ui::TComboBox*()> CardBox;
  std::function<ui::TComboBox*()> DayBox;
};
inline SettingBoxLinks SettingBoxLink;

// The settings page's box, null before the main window is made.
ui::TComboBox* EditorSettingBox();

// Fills the three boxes from the table and selects YosouSetteiNo in them.
void FillSettingBoxes();

// Selects YosouSetteiNo in the three boxes; fires no handler.
void SelectSettingInBoxes();

}  // namespace tavrin
