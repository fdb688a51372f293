/*
 * Fills the three setting lists from the name table and keeps the same entry selected in them,
 * skipping a box that is not there.
 */
#include "settings_editor/setting_boxes.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/main_form.h"
#include "core/settings.h"
#include "prediction/setting_file.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/settings_bar.h"

namespace tavrin {

namespace {

struct ListedBox {
  ui::TComboBox* box;
  const char* first;
};

// Looked up afresh on each call, so a box that is linked or created later is picked up the next
// time.
std::array<ListedBox, 3> Boxes() {
  ui::TComboBox* card = SettingBoxLink.CardBox ? SettingBoxLink.CardBox() : nullptr;
  ui::TComboBox* day = SettingBoxLink.DayBox ? SettingBoxLink.DayBox() : nullptr;
  return {ListedBox{card, "標準予想"}, ListedBox{day, "標準予想"}, ListedBox{EditorSettingBox(), "（新規）"}};
}

}  // namespace

ui::TComboBox* EditorSettingBox() {
  return MainForm && MainForm->MKSettingsBar ? &MainForm->MKSettingsBar->MKYosouBox : nullptr;
}

void FillSettingBoxes() {
  for (const ListedBox& listed : Boxes()) {
    if (!listed.box) continue;
    listed.box->Items.Clear();
    listed.box->Items.Add(listed.first);
    // The table counts from 1 and item 0 is the fixed entry, so item n is setting n. The upper
    // limit keeps n within kMaxYosouSettei.
    for (std::int32_t n = 1; n <= std::min(YosouSetteiCount, kMaxYosouSettei); ++n)
      listed.box->Items.Add(TrimRightBlanks(YosouSetteiName[n]));
  }
  SelectSettingInBoxes();
}

void SelectSettingInBoxes() {
  for (const ListedBox& listed : Boxes()) {
    if (!listed.box) continue;
    const int count = listed.box->Items.Count();
    // A number without an item falls back to item 0.
    listed.box->SetItemIndex(YosouSetteiNo >= 0 && YosouSetteiNo < count ? YosouSetteiNo : 0);
  }
}

}  // namespace tavrin
