// Standard controls: buttons, labels, edits, memos, check and radio boxes,
// group boxes, panels, scroll bars.
#pragma once

#include <cstdint>

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {

class TButton : public TControl {
 public:
  TButton(TControl* parent, std::string name);
  const char* KindName() const override { return "TButton"; }
  TModalResult ModalResult = mrNone;
  bool Default = false;  // Enter presses it unless another button has the focus
  bool Cancel = false;   // Esc presses it
  // Fires OnClick, then hands ModalResult to the form.
  void Click();
  void UserClick() override;
  bool UserKey(Word key, TShiftState shift) override;
};

class TSpeedButton : public TControl {
 public:
  TSpeedButton(TControl* parent, std::string name);
  const char* KindName() const override { return "TSpeedButton"; }
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Flat = false;
  TBitmap Glyph;
  bool Down() const { return down_; }
  // Setting Down in a group raises the others of the group; fires nothing.
  void SetDown(bool down);
  void Click();
  void UserClick() override;

 private:
  bool down_ = false;
};

class TLabel : public TControl {
 public:
  TLabel(TControl* parent, std::string name);
  const char* KindName() const override { return "TLabel"; }
  bool AutoSize = true;  // width and height follow the caption
  bool Transparent = false;
  bool WordWrap = false;
  TAlignment Alignment = taLeftJustify;
  // Sets the caption; with AutoSize the width becomes the text width.
  void SetCaption(const std::string& text);
  // Recomputes the size from caption and font when AutoSize is on.
  void AdjustSize();
};

enum TImeMode { imDontCare, imClose, imOpen, imDisable };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TEdit : public TControl {
 public:
  TEdit(TControl* parent, std::string name);
  const char* KindName() const override { return "TEdit"; }
  const std::string& Text() const { return text_; }
  // Fires OnChange when the text changes, from code or from the user.
  void SetText(const std::string& text);
  int MaxLength = 0;  // bytes; 0 = no limit
  bool ReadOnly = false;
  TImeMode ImeMode = imDontCare;
  // Not 0: the edit shows a mask for each character and takes no input
  // method (a password); Text() stays the text typed.
  char PasswordChar = 0;
  std::function<void()> OnChange;
  // Selects the whole text, so that what the user types next replaces it,
  // also after a click has moved the caret; any change of the text ends the
  // selection.
  void SelectAll();
  bool AllSelected() const { return allSelected_; }
  // How often SelectAll was called (the desktop host follows it).
  std::uint64_t SelectAllCount() const { return selectAllCount_; }
  // The user types the text over the old one (MaxLength applies).
  void UserSetText(const std::string& text);
  void UserChar(char ch) override;
  bool UserKey(Word key, TShiftState shift) override;

 private:
  std::string text_;
  bool allSelected_ = false;
  std::uint64_t selectAllCount_ = 0;
};

class TMemo : public TControl {
 public:
  TMemo(TControl* parent, std::string name);
  const char* KindName() const override { return "TMemo"; }
  // Changing the lines fires OnChange.
  TStrings Lines;
  bool ReadOnly = false;
  bool WordWrap = true;
  TScrollStyle ScrollBars = ssNone;
  std::function<void()> OnChange;
  std::string Text() const { return Lines.Text(); }
  void SetText(const std::string& text) { Lines.SetText(text); }
  void UserSetText(const std::string& text);
};

class TCheckBox : public TControl {
 public:
  TCheckBox(TControl* parent, std::string name);
  const char* KindName() const override { return "TCheckBox"; }
  bool Checked() const { return checked_; }
  // Fires OnClick when the state changes, also from code.
  void SetChecked(bool checked);
  void UserClick() override;
  bool UserKey(Word key, TShiftState shift) override;

 private:
  bool checked_ = false;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(TControl* parent, std::string name);
  const char* KindName() const override { return "TRadioButton"; }
  bool Checked() const { return checked_; }
  // Checking one unchecks the radio buttons of the same parent; fires OnClick
  // when it becomes checked, also from code.
  void SetChecked(bool checked);
  void UserClick() override;

 private:
  bool checked_ = false;
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TControl* parent, std::string name);
  const char* KindName() const override { return "TGroupBox"; }
};

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
 public:
  TPanel(TControl* parent, std::string name);
  const char* KindName() const override { return "TPanel"; }
  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;
  TAlignment Alignment = taCenter;
};

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TControl {
 public:
  TScrollBar(TControl* parent, std::string name);
  const char* KindName() const override { return "TScrollBar"; }
  TScrollBarKind Kind = sbHorizontal;
  int Min = 0, Max = 100, SmallChange = 1, LargeChange = 1, PageSize = 0;
  int Position() const { return position_; }
  // Clamped to Min..Max - max(PageSize-1, 0); fires OnChange when it changes.
  void SetPosition(int position);
  std::function<void()> OnChange;
  void UserScroll(int position) { if (Accepts()) SetPosition(position); }

 private:
  int position_ = 0;
};

}  // namespace ui
