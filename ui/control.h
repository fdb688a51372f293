// Components and controls. A control is a plain object that holds its state
// (position, caption, font, colours, visibility) and exposes its events as
// std::function members. Program code sets properties and handlers; the host
// reads the state after every event and keeps its native widgets in step.
//
// Controls are usually members of their form, built as
//   ui::TButton KetteiBtn{&Panel1, "KetteiBtn"};
// The first argument is the parent control (a form, panel, group box or tab
// sheet); the component is registered with the parent and with its form, so
// that the form finds it by name. A control that the program creates at run
// time is handed to its form with TForm::Adopt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/graphics.h"
#include "ui/types.h"

namespace ui {

class TForm;

class TComponent {
 public:
  explicit TComponent(std::string name = {}) : Name(std::move(name)) {}
  virtual ~TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  int Tag = 0;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TControl : public TComponent {
 public:
  // REQUIRES: parent outlives this control or is destroyed after it; a null
  // parent is only for forms.
  TControl(TControl* parent, std::string name);
  ~TControl() override;

  // Kind of control, for hosts and for error messages ("TButton").
  virtual const char* KindName() const { return "TControl"; }

  TControl* Parent() const { return parent_; }
  const std::vector<TControl*>& Controls() const { return children_; }
  // The form this control lies on (itself for a form).
  TForm* OwnerForm() const;

  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  TFont Font;
  TColor Color = clBtnFace;
  // Shows the parent's colour instead of Color (labels, check boxes, group
  // boxes start so; clear it when giving the control a colour of its own).
  bool ParentColor = false;
  TColor EffectiveColor() const {
    return ParentColor && parent_ ? parent_->EffectiveColor() : Color;
  }
  std::string Hint;
  bool ShowHint = false;
  bool TabStop = false;
  // alBottom on a form's own control (a button bar under a page): the
  // desktop host keeps it in view where it lies, out of the area that
  // scrolls when the form's content is larger than the window. The control
  // keeps its bounds; the other values change nothing.
  TAlign Align = alNone;
  TCursor Cursor = crDefault;

  void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect{Left, Top, Left + Width, Top + Height}; }
  TRect ClientRect() const { return TRect{0, 0, Width, Height}; }
  // Position of the control's top-left corner within its form's client area.
  TPoint FormOffset() const;

  // Visible here and in every parent (and the tab sheet shown, for pages).
  virtual bool Showing() const;
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // Marks the control for repainting; Repaint paints at once when shown.
  void Invalidate();
  void Repaint();
  void Update();
  bool NeedsPaint() const { return dirty_; }
  // Brings the control's own picture up to date (grids, paint boxes, images).
  // Called by the host before it shows the picture.
  virtual void PaintNow() { dirty_ = false; }

  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseDown;
  std::function<void(TMouseButton, TShiftState, int x, int y)> OnMouseUp;
  std::function<void(TShiftState, int x, int y)> OnMouseMove;
  std::function<void(Word& key, TShiftState)> OnKeyDown;
  std::function<void(Word& key, TShiftState)> OnKeyUp;
  std::function<void(char& key)> OnKeyPress;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  // The context-menu request (a right click) at (x, y); set handled to keep
  // the default menu from showing.
  std::function<void(TPoint mousePos, bool& handled)> OnContextPopup;

  // What the user does, as the desktop framework delivers it. Hosts and
  // tests call these; each does nothing on a control that is disabled or not
  // showing.
  virtual void UserClick();
  virtual void UserDblClick();
  virtual void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void UserMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void UserMouseMove(TShiftState shift, int x, int y);
  // The context-menu request that follows a right click; true when the
  // handler took it.
  bool UserContextPopup(int x, int y);
  // Key on the focused control (after the form's key preview). Returns true
  // when the control used the key.
  virtual bool UserKey(Word key, TShiftState shift);
  virtual void UserChar(char ch);

  // Whether the user can act on the control now.
  bool Accepts() const;

 protected:
  void MarkChanged() { Invalidate(); }

 private:
  friend class TForm;
  void AddChild(TControl* c) { children_.push_back(c); }
  void RemoveChild(TControl* c);

  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  bool dirty_ = true;
};

}  // namespace ui
