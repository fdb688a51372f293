/*
 * Keeps one selection flag per row beside the list box's items and paints each row from those
 * flags. The list box's own index serves only to tell which row was clicked. A click flips the
 * row's flag through SetSelected and then calls OnToggle, whose handler sees the new state and may
 * change the selection further.
 */
#include "betting/windows/pick_list.h"

namespace tavrin {

PickList::PickList(ui::TControl* parent, std::string name) : ui::TListBox(parent, std::move(name)) {
  Style = ui::lbOwnerDrawFixed;
  OnDrawItem = [this](int index, const ui::TRect& r, ui::TOwnerDrawState) { DrawRow(index, r); };
  OnClick = [this] {
    const int row = ItemIndex();
    // The row is read before the index is dropped; -1 means that no row was hit.
    SetItemIndex(-1);
    if (row < 0) return;
    SetSelected(row, !Selected(row));
    if (OnToggle) OnToggle(row);
  };
}

void PickList::SetRows(const std::vector<std::string>& rows) {
  Items.Clear();
  for (const std::string& row : rows) Items.Add(row);
  // Flags stay by position, not by text: going from 8 rows to 5 drops the last three, and added
  // rows start unselected.
  sel_.resize(rows.size(), false);
  Invalidate();
}

bool PickList::Selected(std::int32_t row) const {
  return row >= 0 && row < static_cast<std::int32_t>(sel_.size()) && sel_[row];
}

void PickList::SetSelected(std::int32_t row, bool on) {
  if (row < 0 || row >= static_cast<std::int32_t>(sel_.size()) || sel_[row] == on) return;
  sel_[row] = on;
  Invalidate();
}

void PickList::ClearSelection() {
  for (std::int32_t r = 0; r < Count(); ++r) SetSelected(r, false);
}

std::int32_t PickList::SelCount() const { return static_cast<std::int32_t>(SelectedRows().size()); }

std::vector<std::int32_t> PickList::SelectedRows() const {
  std::vector<std::int32_t> rows;
  for (std::int32_t r = 0; r < static_cast<std::int32_t>(sel_.size()); ++r) {
    if (sel_[r]) rows.push_back(r);
  }
  return rows;
}

void PickList::DrawRow(int index, const ui::TRect& r) {
  ui::TCanvas& c = Canvas();
  const bool on = Selected(index);
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = on ? ui::clHighlight : Color;
  c.Font.Color = on ? ui::clHighlightText : (Enabled ? Font.Color : ui::RGB(128, 128, 128));
  c.TextRect(r, r.Left + 2, r.Top + 1, Items[index]);
}

}  // namespace tavrin
