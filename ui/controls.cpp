/*
 * Sets the starting sizes and flags of the standard controls and turns what the user does into
 * state changes and events. Clicks and typed text pass an Accepts() test first, then go through
 * the same setters that program code uses. The edit, check box, radio button and scroll bar
 * setters return early when nothing changes; otherwise they store the new value, mark the control
 * for repainting and call the handler last, inside the call. A handler therefore reads the new
 * state, and setting the same value again from it ends at once.
 */
#include "ui/controls.h"

#include <algorithm>

#include "sys/text.h"
#include "ui/form.h"
#include "ui/text_layout.h"

namespace ui {

TButton::TButton(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 75;
  Height = 25;
  TabStop = true;
}

// The handler runs first, so it can still change this button's ModalResult. A value other than
// mrNone then replaces whatever the handler stored in the form; mrNone leaves the form's result
// alone.
void TButton::Click() {
  TForm* form = OwnerForm();
  if (OnClick) OnClick();
  if (form && ModalResult != mrNone) form->ModalResult = ModalResult;
}

void TButton::UserClick() {
  if (!Accepts()) return;
  SetFocus();
  Click();
}

bool TButton::UserKey(Word key, TShiftState shift) {
  if (TControl::UserKey(key, shift)) return true;
  if (key == VK_RETURN || key == VK_SPACE) {
    UserClick();
    return true;
  }
  return false;
}

TSpeedButton::TSpeedButton(TControl* parent, std::string name)
    : TControl(parent, std::move(name)) {
  Width = 23;
  Height = 22;
}

void TSpeedButton::SetDown(bool down) {
  if (down_ == down) return;
  // In a group without AllowAllUp the button that is down refuses to be raised directly; it comes
  // up when another of the group goes down.
  if (!down && GroupIndex != 0 && !AllowAllUp) return;
  down_ = down;
  if (down && GroupIndex != 0 && Parent()) {
    for (TControl* c : Parent()->Controls()) {
      auto* other = dynamic_cast<TSpeedButton*>(c);
      if (other && other != this && other->GroupIndex == GroupIndex) other->down_ = false;
    }
  }
  Invalidate();
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

void TSpeedButton::UserClick() {
  if (!Accepts()) return;
  // The state changes before the handler runs, so OnClick sees the new Down(). With GroupIndex 0
  // the button never latches here; without AllowAllUp a second click keeps it down but still fires
  // OnClick.
  if (GroupIndex != 0) SetDown(AllowAllUp ? !down_ : true);
  Click();
}

TLabel::TLabel(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  ParentColor = true;
  AdjustSize();
}

void TLabel::SetCaption(const std::string& text) {
  Caption = text;
  AdjustSize();
  Invalidate();
}

void TLabel::AdjustSize() {
  if (!AutoSize || WordWrap) return;
  // An empty caption is measured as one space, so the label keeps the height of a text line while
  // its width becomes 0.
  const TextExtent extent = MeasureText(Font, Caption.empty() ? std::string(" ") : Caption);
  Width = Caption.empty() ? 0 : extent.width;
  Height = extent.height;
}

TEdit::TEdit(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 121;
  Height = 21;
  Color = clWindow;
  TabStop = true;
}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  allSelected_ = false;
  text_ = text;
  Invalidate();
  if (OnChange) OnChange();
}

void TEdit::UserSetText(const std::string& text) {
  if (!Accepts() || ReadOnly) return;
  SetFocus();
  std::string t = text;
  if (MaxLength > 0) t = sys::SjisSafeLeft(t, static_cast<size_t>(MaxLength));
  SetText(t);
}

void TEdit::SelectAll() {
  allSelected_ = !text_.empty();
  // Counts even when the text was selected already or is empty, so a repeated call can still be
  // noticed.
  ++selectAllCount_;
  Invalidate();
}

void TEdit::UserChar(char ch) {
  if (!Accepts()) return;
  char c = ch;
  if (OnKeyPress) OnKeyPress(c);
  // The handler may replace the character or set it to 0 to swallow it. It runs before the
  // ReadOnly test, so it also sees keys typed into a read-only edit.
  if (c == 0 || ReadOnly) return;
  if (allSelected_ && (c == '\b' || static_cast<unsigned char>(c) >= 0x20)) {
    // The selected text goes; a typed character takes its place.
    SetText(c == '\b' ? std::string() : std::string(1, c));
    return;
  }
  if (c == '\b') {
    if (!text_.empty()) SetText(text_.substr(0, text_.size() - 1));
    return;
  }
  // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
  // dropped as control characters.
  if (static_cast<unsigned char>(c) < 0x20) return;
  if (MaxLength > 0 && static_cast<int>(text_.size()) >= MaxLength) return;
  SetText(text_ + c);
}

bool TEdit::UserKey(Word key, TShiftState shift) {
  return TControl::UserKey(key, shift);
}

TMemo::TMemo(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 185;
  Height = 89;
  Color = clWindow;
  TabStop = true;
  // Capturing this is sound because a component cannot be copied and Lines is a member of the memo
  // itself.
  Lines.OnChange = [this] {
    Invalidate();
    if (OnChange) OnChange();
  };
}

void TMemo::UserSetText(const std::string& text) {
  if (!Accepts() || ReadOnly) return;
  SetFocus();
  if (text != Lines.Text()) SetText(text);
}

TCheckBox::TCheckBox(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 97;
  Height = 17;
  TabStop = true;
  ParentColor = true;
}

void TCheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Invalidate();
  if (OnClick) OnClick();
}

void TCheckBox::UserClick() {
  if (!Accepts()) return;
  SetFocus();
  // SetChecked fires OnClick, so calling it here as well would report one click twice.
  SetChecked(!checked_);
}

bool TCheckBox::UserKey(Word key, TShiftState shift) {
  if (TControl::UserKey(key, shift)) return true;
  if (key == VK_SPACE) {
    UserClick();
    return true;
  }
  return false;
}

TRadioButton::TRadioButton(TControl* parent, std::string name)
    : TControl(parent, std::move(name)) {
  Width = 113;
  Height = 17;
  TabStop = true;
  ParentColor = true;
}

void TRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Invalidate();
  if (!checked) return;
  if (Parent()) {
    for (TControl* c : Parent()->Controls()) {
      auto* other = dynamic_cast<TRadioButton*>(c);
      if (other && other != this && other->checked_) {
        // Written directly, not through SetChecked. The own OnClick waits until the loop is done,
        // so its handler finds one button checked among the siblings.
        other->checked_ = false;
        other->Invalidate();
      }
    }
  }
  if (OnClick) OnClick();
}

void TRadioButton::UserClick() {
  if (!Accepts()) return;
  SetFocus();
  SetChecked(true);
}

TGroupBox::TGroupBox(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 185;
  Height = 105;
  ParentColor = true;
}

TPanel::TPanel(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 185;
  Height = 41;
}

TScrollBar::TScrollBar(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 121;
  Height = 17;
}

void TScrollBar::SetPosition(int position) {
  // The last position leaves a full page in view: Min 0, Max 100 and PageSize 10 give 91, PageSize
  // 0 gives 100. A page larger than the range gives Min, which keeps the bounds of clamp in order.
  int hi = std::max(Min, Max - std::max(PageSize - 1, 0));
  position = std::clamp(position, Min, hi);
  if (position == position_) return;
  position_ = position;
  Invalidate();
  if (OnChange) OnChange();
}

}  // namespace ui
