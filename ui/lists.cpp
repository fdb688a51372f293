/*
 * Keeps the selection of list boxes and combo boxes in step with their item lists and turns user
 * input into selection changes and events. Both constructors hook Items.OnChange, so an index left
 * past the end of a shortened list falls back to -1. In the list box, mouse and key input meet in
 * UserSelect, which goes through SetItemIndex before OnClick; the setters themselves fire nothing.
 * PaintNow redraws the rows in view on the control's own bitmap.
 */
#include "ui/lists.h"

#include <algorithm>

namespace ui {

TListBox::TListBox(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 121;
  Height = 97;
  Color = clWindow;
  TabStop = true;
  Items.OnChange = [this] {
    // Only the range is checked: a change above the selected row can leave the index on a
    // different item.
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
    Invalidate();
  };
}

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Invalidate();
}

int TListBox::ItemAtPos(int x, int y) const {
  if (x < 0 || x >= Width || y < 0 || ItemHeight <= 0) return -1;
  // With TopIndex 3 and ItemHeight 13, y = 30 gives 3 + 2 = item 5. The check above keeps this
  // from dividing by zero.
  int i = TopIndex + y / ItemHeight;
  return i < Items.Count() ? i : -1;
}

void TListBox::PaintNow() {
  TControl::PaintNow();
  if (bitmap_.Width() != Width || bitmap_.Height() != Height) bitmap_.SetSize(Width, Height);
  TCanvas& c = bitmap_.Canvas();
  c.Font = Font;
  c.Brush.Style = bsSolid;
  c.Brush.Color = Color;
  c.FillRect(ClientRect());
  for (int i = TopIndex; i < Items.Count(); ++i) {
    int top = (i - TopIndex) * ItemHeight;
    if (top >= Height) break;
    TRect r{0, top, Width, top + ItemHeight};
    TOwnerDrawState state = 0;
    if (i == itemIndex_) state |= odSelected;
    if (!Enabled) state |= odDisabled;
    // Font and brush are set again for each row, since OnDrawItem may have changed them on the row
    // before.
    c.Font = Font;
    c.Brush.Style = bsSolid;
    c.Brush.Color = (state & odSelected) ? clHighlight : Color;
    c.Font.Color = (state & odSelected) ? clHighlightText : Font.Color;
    c.FillRect(r);
    if (Style == lbOwnerDrawFixed && OnDrawItem) {
      OnDrawItem(i, r, state);
    } else {
      c.TextRect(r, r.Left + 2, r.Top + 1, Items[i]);
    }
  }
}

void TListBox::UserSelect(int index) {
  if (!Accepts() || index < 0 || index >= Items.Count()) return;
  SetFocus();
  SetItemIndex(index);
  if (OnClick) OnClick();
}

void TListBox::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Accepts()) return;
  TControl::UserMouseDown(button, shift, x, y);
  if (button == mbLeft) {
    int i = ItemAtPos(x, y);
    if (i >= 0) UserSelect(i);
  }
}

bool TListBox::UserKey(Word key, TShiftState shift) {
  if (TControl::UserKey(key, shift)) return true;
  int n = Items.Count();
  if (n == 0) return false;
  int i = itemIndex_;
  // From -1 (no selection), Down and Up both land on item 0.
  if (key == VK_DOWN) i = std::min(i + 1, n - 1);
  else if (key == VK_UP) i = std::max(i - 1, 0);
  else if (key == VK_HOME) i = 0;
  else if (key == VK_END) i = n - 1;
  else return false;
  // At either end the key still counts as handled, but OnClick stays quiet.
  if (i != itemIndex_) UserSelect(i);
  return true;
}

TComboBox::TComboBox(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 145;
  Height = 21;
  Color = clWindow;
  TabStop = true;
  Items.OnChange = [this] {
    if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
    Invalidate();
  };
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  // No early return for an unchanged index: setting it again copies the item's text anew, which
  // matters if the item was edited.
  itemIndex_ = index;
  if (index >= 0) text_ = Items[index];
  else if (Style == csDropDownList) text_.clear();
  Invalidate();
}

void TComboBox::SetText(const std::string& text) {
  text_ = text;
  itemIndex_ = Items.IndexOf(text);
  Invalidate();
}

void TComboBox::UserSelect(int index) {
  if (!Accepts() || index < 0 || index >= Items.Count()) return;
  SetFocus();
  if (OnDropDown) OnDropDown();
  // OnDropDown may have refilled Items, so the index is checked again here; if it no longer fits,
  // the selection becomes -1.
  SetItemIndex(index);
  if (OnSelect) OnSelect();
  if (OnChange) OnChange();
  if (OnCloseUp) OnCloseUp();
}

void TComboBox::UserSetText(const std::string& text) {
  if (!Accepts() || Style == csDropDownList) return;
  SetFocus();
  if (text == text_) return;
  SetText(text);
  if (OnChange) OnChange();
}

}  // namespace ui
