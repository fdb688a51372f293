// List boxes (plain or owner-drawn) and combo boxes.
#pragma once

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {

using TOwnerDrawState = unsigned;
constexpr TOwnerDrawState odSelected = 1, odFocused = 2, odDisabled = 4;

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed };

// An owner-drawn list box is drawn by the layer on its own bitmap: each
// visible item's rectangle is filled, then OnDrawItem draws it.
class TListBox : public TControl {
 public:
  TListBox(TControl* parent, std::string name);
  const char* KindName() const override { return "TListBox"; }
  TStrings Items;
  TListBoxStyle Style = lbStandard;
  int ItemHeight = 13;
  // −1 = none. Setting it from code fires nothing.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int TopIndex = 0;
  std::function<void(int index, const TRect&, TOwnerDrawState)> OnDrawItem;

  TCanvas& Canvas() { return bitmap_.Canvas(); }
  const TBitmap& Picture() const { return bitmap_; }
  void PaintNow() override;
  int ItemAtPos(int x, int y) const;  // −1 outside the items

  // The user picks an item: ItemIndex, then OnClick.
  void UserSelect(int index);
  void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool UserKey(Word key, TShiftState shift) override;

 private:
  int itemIndex_ = -1;
  TBitmap bitmap_;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TControl {
 public:
  TComboBox(TControl* parent, std::string name);
  const char* KindName() const override { return "TComboBox"; }
  TStrings Items;
  TComboBoxStyle Style = csDropDown;
  int DropDownCount = 8;
  int MaxLength = 0;
  // The room its text has: the desktop host draws the frame and the
  // drop-down button in kFrameAndButtonWidth pixels of the width.
  static constexpr int kFrameAndButtonWidth = 27;
  int TextRoom() const { return Width - kFrameAndButtonWidth; }
  // Setting ItemIndex from code fires nothing and sets Text to the item.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  const std::string& Text() const { return text_; }
  // Sets the text; selects the matching item (or none). Fires nothing.
  void SetText(const std::string& text);
  std::function<void()> OnChange;
  std::function<void()> OnSelect;
  std::function<void()> OnCloseUp;
  std::function<void()> OnDropDown;

  // The user picks an item from the drop-down list: OnSelect, OnChange, OnCloseUp.
  void UserSelect(int index);
  // The user types into the edit part (csDropDown only): OnChange.
  void UserSetText(const std::string& text);

 private:
  int itemIndex_ = -1;
  std::string text_;
};

}  // namespace ui
