/*
 * Controls form a tree linked by parent and child pointers, with the form at its root. The User
 * methods drop input unless Accepts holds, then call the program's handler if one is set. Painting
 * is deferred: Invalidate only sets dirty_, and Update later paints from the parent down.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

TControl::TControl(TControl* parent, std::string name)
    : TComponent(std::move(name)), parent_(parent) {
  if (parent_) {
    Font = parent_->Font;
    parent_->AddChild(this);
    if (TForm* form = parent_->OwnerForm()) form->RegisterComponent(this);
  }
}

TControl::~TControl() {
  // Children are not deleted here; clearing their link keeps their own destructors from reaching
  // into this destroyed parent.
  for (TControl* c : children_) c->parent_ = nullptr;
  if (parent_) {
    if (TForm* form = parent_->OwnerForm()) {
      form->UnregisterComponent(this);
      if (form->ActiveControl == this) form->ActiveControl = nullptr;
    }
    parent_->RemoveChild(this);
  }
}

void TControl::RemoveChild(TControl* c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

TForm* TControl::OwnerForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  Invalidate();
}

// Stops before the root, so the form's own position is left out: a button at (10, 20) in a panel
// at (5, 30) gives (15, 50).
TPoint TControl::FormOffset() const {
  TPoint p;
  for (const TControl* c = this; c->parent_; c = c->parent_) {
    p.X += c->Left;
    p.Y += c->Top;
  }
  return p;
}

bool TControl::Showing() const {
  if (!Visible) return false;
  // One hidden ancestor hides the whole branch; a control without a parent never shows by this
  // rule.
  return parent_ ? parent_->Showing() : false;
}

bool TControl::Accepts() const {
  if (!Showing()) return false;
  if (const TForm* form = OwnerForm(); form && form->BlockedByModal()) return false;
  // The walk includes the root, so disabling a panel or the form blocks input to everything inside
  // it.
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->Enabled) return false;
  return true;
}

bool TControl::CanFocus() const { return Accepts(); }

bool TControl::Focused() const {
  TForm* form = OwnerForm();
  return form && form->ActiveControl == this && form->Active();
}

void TControl::SetFocus() {
  TForm* form = OwnerForm();
  if (!form || form == this) return;
  if (form->ActiveControl == this) return;
  TControl* old = form->ActiveControl;
  // Set before the handlers run, so OnExit and OnEnter already see the new active control.
  form->ActiveControl = this;
  if (old && old->OnExit) old->OnExit();
  if (OnEnter) OnEnter();
}

void TControl::Invalidate() { dirty_ = true; }

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::Update() {
  if (dirty_ && Showing()) PaintNow();
  // Children are visited even when this control needed no paint, and after it, so their pixels
  // land on top.
  for (TControl* c : children_) c->Update();
}

void TControl::UserClick() {
  if (!Accepts()) return;
  if (OnClick) OnClick();
}

void TControl::UserDblClick() {
  if (!Accepts()) return;
  if (OnDblClick) OnDblClick();
}

void TControl::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Accepts()) return;
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TControl::UserMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Accepts()) return;
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

void TControl::UserMouseMove(TShiftState shift, int x, int y) {
  if (!Accepts()) return;
  if (OnMouseMove) OnMouseMove(shift, x, y);
}

bool TControl::UserContextPopup(int x, int y) {
  if (!Accepts() || !OnContextPopup) return false;
  bool handled = false;
  OnContextPopup(TPoint{x, y}, handled);
  return handled;
}

bool TControl::UserKey(Word key, TShiftState shift) {
  if (!Accepts()) return false;
  if (OnKeyDown) {
    OnKeyDown(key, shift);
    // A key that is 0 after the handler counts as consumed, which true reports to the caller.
    if (key == 0) return true;
  }
  return false;
}

void TControl::UserChar(char ch) {
  if (!Accepts()) return;
  if (OnKeyPress) OnKeyPress(ch);
}

}  // namespace ui
