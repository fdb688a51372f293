/*
 * Runs the life of a window: showing, activating, modal loops, closing, painting and keyboard
 * input. Forms share their state through Screen, which holds the list of forms, the modal stack,
 * the activation order and the active form; the host is told when a form is shown, hidden or
 * destroyed. Close handles an ordinary window itself, but for a modal one it just sets
 * ModalResult, and the loop in ShowModal then asks CloseQuery and OnClose. Keys enter at the form
 * and reach the focused control after the form's preview.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/application.h"
#include "ui/controls.h"

namespace ui {

namespace {

constexpr int kCaptionHeight = 23;
constexpr int kMenuHeight = 20;

// Drops one leading T: "TForm1" becomes "Form1". Other names, and an empty one, come back
// unchanged.
std::string FormNameOf(const std::string& className) {
  return !className.empty() && className[0] == 'T' ? className.substr(1) : className;
}

}  // namespace

// Restores the modal state even when the loop is left by an exception.
struct ModalGuard {
  TForm& form;
  ~ModalGuard() { form.LeaveModal(); }
};

// The base class is initialised before className_, so FormNameOf reads the name before it is moved
// from. A form joins the list only if Screen exists by then.
TForm::TForm(std::string className)
    : TControl(nullptr, FormNameOf(className)), className_(std::move(className)) {
  Visible = false;
  Width = 320;
  Height = 240;
  Font = TFont{};
  if (Screen) Screen->forms_.push_back(this);
}

TForm::~TForm() {
  if (OnDestroy) OnDestroy();
  if (Screen) {
    auto& forms = Screen->forms_;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    auto& modal = Screen->modal_;
    modal.erase(std::remove(modal.begin(), modal.end(), this), modal.end());
    auto& z = Screen->zorder_;
    z.erase(std::remove(z.begin(), z.end(), this), z.end());
    // A modal form that is still running may hold this form in its list; LeaveModal would
    // otherwise count down in a destroyed object.
    for (TForm* f : Screen->forms_) std::erase(f->disabledByMe_, this);
    if (Screen->ActiveForm() == this) Screen->SetActiveForm(nullptr);
  }
  if (Application) Application->host().FormDestroyed(*this);
  // Members (the controls) are gone already; adopted controls go now, before
  // the base class, so that they can still unregister.
  components_.clear();
  adopted_.clear();
}

// Both side edges together, as the difference between Width and ClientWidth.
int TForm::FrameWidth() const {
  switch (BorderStyle) {
    case bsNone: return 0;
    case bsSizeable: case bsSizeToolWin: return 8;
    default: return 6;
  }
}

// Everything above and below the client area. A bsSizeable form with a menu has 8 + 23 + 20 = 51,
// so a client height of 200 makes Height 251.
int TForm::FrameHeight() const {
  int h = 0;
  switch (BorderStyle) {
    case bsNone: h = 0; break;
    case bsSizeable: h = 8 + kCaptionHeight; break;
    case bsToolWindow: case bsSizeToolWin: h = 6 + 17; break;
    default: h = 6 + kCaptionHeight; break;
  }
  if (Menu) h += kMenuHeight;
  return h;
}

int TForm::ClientWidth() const { return Width - FrameWidth(); }
int TForm::ClientHeight() const { return Height - FrameHeight(); }
// Uses the frame of the current BorderStyle, so a style set later changes the client width. The
// width asked for is also kept, for ScrollExtent, when the window itself becomes smaller.
void TForm::SetClientWidth(int w) {
  Width = w + FrameWidth();
  designClientWidth_ = w;
}
void TForm::SetClientHeight(int h) {
  Height = h + FrameHeight();
  designClientHeight_ = h;
}

void TForm::SetWindowState(TWindowState state) {
  if (state == windowState_) return;
  windowState_ = state;
  if (Application) Application->host().FormShown(*this);
  DoResize();
}

bool TForm::Active() const { return Screen && Screen->ActiveForm() == this; }

void TForm::Show() {
  if (Visible) {
    BringToFront();
    return;
  }
  Visible = true;
  if (Position == poScreenCenter || Position == poMainFormCenter) {
    TRect area{0, 0, Screen->Width(), Screen->Height()};
    TForm* main = Application->MainForm();
    // Falls back to the screen area when there is no main form, when it is hidden or when it is
    // this form. On a screen 1024 wide a form of 320 gets Left 352.
    if (Position == poMainFormCenter && main && main != this && main->Visible)
      area = main->BoundsRect();
    Left = area.Left + (area.Width() - Width) / 2;
    Top = area.Top + (area.Height() - Height) / 2;
  }
  Invalidate();
  if (OnShow) OnShow();
  if (!Visible) return;  // OnShow may hide it again
  // Comes after OnShow, so a size set by that handler is still cut to the screen before the host
  // shows the window.
  FitScreen();
  Application->host().FormShown(*this);
  if (Application->host().ShownHandler) Application->host().ShownHandler(*this);
  DoActivate();
}

// Cuts a window in the normal state to the screen and moves the cut side to 0. A screen size of 0
// or less sets no limit in that direction.
void TForm::FitScreen() {
  if (windowState_ != wsNormal) return;
  const int sw = Screen->Width(), sh = Screen->Height();
  const bool wide = sw > 0 && Width > sw, tall = sh > 0 && Height > sh;
  const int width = Width, height = Height;
  if (wide) {
    Width = sw;
    Left = 0;
  }
  if (tall) {
    Height = sh;
    Top = 0;
  }
  // The window hears of its new size as of a resize by the user, so that
  // what it keeps at its edges (a button bar) follows.
  if (Width != width || Height != height) DoResize();
}

void TForm::Hide() {
  if (!Visible) return;
  // Cleared before any handler runs, so a Hide from within one returns at once and the search
  // below cannot pick this form.
  Visible = false;
  Application->host().FormHidden(*this);
  if (OnHide) OnHide();
  if (Active()) {
    DoDeactivate();
    // The most recently shown other window becomes active.
    for (auto it = Screen->zorder_.rbegin(); it != Screen->zorder_.rend(); ++it) {
      if (*it != this && (*it)->Visible && (*it)->windowState_ != wsMinimized) {
        (*it)->DoActivate();
        break;
      }
    }
  }
}

void TForm::BringToFront() {
  if (!Visible) return;
  Application->host().Activate(*this);
  DoActivate();
}

void TForm::DoActivate() {
  if (Active()) return;
  // The old form loses its active state and gets OnDeactivate before this one becomes active, so
  // during that handler no form is active.
  if (TForm* old = Screen->ActiveForm()) old->DoDeactivate();
  Screen->SetActiveForm(this);
  // Keep the most recently activated form last.
  auto& z = Screen->zorder_;
  z.erase(std::remove(z.begin(), z.end(), this), z.end());
  z.push_back(this);
  if (OnActivate) OnActivate();
}

void TForm::DoDeactivate() {
  if (!Active()) return;
  Screen->SetActiveForm(nullptr);
  if (OnDeactivate) OnDeactivate();
}

void TForm::DoResize() {
  Invalidate();
  if (OnResize) OnResize();
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (closing_ || !CloseQuery()) return;
  // Keeps a Close called from the OnClose handler from starting a second round.
  closing_ = true;
  TCloseAction action = caHide;
  if (OnClose) OnClose(action);
  closing_ = false;
  if (action == caNone) return;
  if (action == caMinimize) {
    SetWindowState(wsMinimized);
    return;
  }
  Hide();
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caFree) {
    TForm* self = this;
    // The release is posted because this method, and perhaps a handler of the form that called it,
    // is still running on the object.
    Application->Post([self] { Application->ReleaseForm(self); });
  }
}

TModalResult TForm::ShowModal() {
  if (Visible || modal_) throw std::logic_error("Cannot make a visible window modal: " + className_);
  ModalResult = mrNone;
  modal_ = true;
  Screen->modal_.push_back(this);
  // The windows up now take no input until this one closes.
  for (TForm* f : Screen->Forms())
    if (f != this && f->Visible) {
      // A count, not a flag, because modal forms nest: a main window held by two dialogs has 2,
      // and closing the inner one leaves 1, so it still takes no input. Windows shown later are
      // not counted.
      ++f->modalDisabled_;
      disabledByMe_.push_back(f);
    }
  // Stands before Show so that an exception from OnShow also undoes the modal state. On a normal
  // return the result is copied first, then the guard hides the form.
  ModalGuard guard{*this};
  Show();
  while (true) {
    if (Application->Terminated()) ModalResult = mrCancel;
    if (ModalResult != mrNone) {
      // A refused query or caNone clears the result, and the form stays up for another round
      // unless the program is ending.
      if (!CloseQuery()) {
        ModalResult = mrNone;
      } else {
        TCloseAction action = caHide;
        if (OnClose) OnClose(action);
        if (action != caNone) break;
        ModalResult = mrNone;
      }
      if (Application->Terminated()) break;
    }
    // A handler that hides the form ends the loop too; with no result set this counts as a cancel.
    if (!Visible) {
      if (ModalResult == mrNone) ModalResult = mrCancel;
      break;
    }
    if (!Application->HandleMessage() && ModalResult == mrNone && !Application->Terminated()) {
      // Nothing can arrive any more: give up rather than spin.
      ModalResult = mrCancel;
    }
  }
  return ModalResult;
}

// The other windows are released before Hide, so one held by this form alone takes input again by
// the time Hide activates it.
void TForm::LeaveModal() {
  modal_ = false;
  for (TForm* f : disabledByMe_) --f->modalDisabled_;
  disabledByMe_.clear();
  auto& stack = Screen->modal_;
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  if (Visible) Hide();
}

// The size the content needs, at least the client area. A form designed 900 wide but cut to a
// client width of 792 still gives 900 with AutoScroll on.
TPoint TForm::ScrollExtent() const {
  TPoint extent{ClientWidth(), ClientHeight()};
  if (!AutoScroll) return extent;
  extent.X = std::max(extent.X, designClientWidth_);
  extent.Y = std::max(extent.Y, designClientHeight_);
  extent.X = std::max(extent.X, ContentExtent.X);
  extent.Y = std::max(extent.Y, ContentExtent.Y);
  return extent;
}

// Ignores a window held by a modal form. Close has no such test, so program code can still close
// one.
void TForm::UserClose() {
  if (!Visible || modalDisabled_ > 0) return;
  if (modal_)
    ModalResult = mrCancel;
  else
    Close();
}

// Components are searched before menu items, and the first exact match wins; null when neither has
// the name.
TComponent* TForm::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name == name) return c;
  if (Menu)
    if (TMenuItem* m = Menu->Items.Find(name)) return m;
  return nullptr;
}

void TForm::RegisterComponent(TComponent* c) {
  if (c != this) components_.push_back(c);
}

void TForm::UnregisterComponent(TComponent* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

void TForm::PaintNow() {
  // Clears the dirty mark first, so an Invalidate from OnPaint is not lost.
  TControl::PaintNow();
  // At least one pixel each way, even when the frame takes up the whole window.
  int w = std::max(ClientWidth(), 1), h = std::max(ClientHeight(), 1);
  if (bitmap_.Width() != w || bitmap_.Height() != h) bitmap_.SetSize(w, h);
  TCanvas& c = bitmap_.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = Color;
  c.FillRect(TRect{0, 0, w, h});
  c.Font = Font;
  if (OnPaint) OnPaint();
}

namespace {

TMenuItem* FindShortCut(TMenuItem& item, TShortCut sc) {
  if (item.ShortCut == sc && item.Enabled && item.Visible) return &item;
  for (int i = 0; i < item.Count(); ++i)
    if (TMenuItem* found = FindShortCut(*item.Items(i), sc)) return found;
  return nullptr;
}

// Depth first in the order of Controls(), so the stops inside a panel come where the panel stands
// among its siblings. Containers that are not stops themselves are searched as well.
void CollectTabStops(TControl& c, std::vector<TControl*>& out) {
  for (TControl* child : c.Controls()) {
    if (child->TabStop && child->Accepts()) out.push_back(child);
    CollectTabStops(*child, out);
  }
}

}  // namespace

TControl* FindDefaultButton(TForm& form, bool cancel) {
  for (TComponent* c : form.Components()) {
    auto* b = dynamic_cast<TButton*>(c);
    if (b && b->Accepts() && (cancel ? b->Cancel : b->Default)) return b;
  }
  return nullptr;
}

// Offers the key in turn to the form's handler, the menu shortcuts, the focused control and the
// default or cancel button, and lastly to Tab handling. A handler that sets key to 0 ends the
// chain.
void TForm::UserKeyDown(Word key, TShiftState shift) {
  if (!Visible || modalDisabled_ > 0) return;
  if (KeyPreview && OnKeyDown) {
    OnKeyDown(key, shift);
    if (key == 0) return;
  }
  if (Menu && key != 0) {
    if (TMenuItem* item = FindShortCut(Menu->Items, ShortCut(key, shift & (ssShift | ssAlt | ssCtrl)))) {
      item->UserClick();
      return;
    }
  }
  TControl* focused = ActiveControl;
  // Comes before the default button, so Enter on a focused button presses that one.
  if (focused && focused->Accepts() && focused->UserKey(key, shift)) return;
  if (key == VK_RETURN || key == VK_ESCAPE) {
    if (TControl* b = FindDefaultButton(*this, key == VK_ESCAPE)) b->UserClick();
    return;
  }
  if (key == VK_TAB) {
    std::vector<TControl*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty()) return;
    auto it = std::find(stops.begin(), stops.end(), focused);
    size_t i = it == stops.end() ? 0 : static_cast<size_t>(it - stops.begin());
    size_t n = stops.size();
    // Wraps at both ends: with three stops, Tab from 2 gives 0 and Shift+Tab from 0 gives (0 + 3 -
    // 1) % 3 = 2. Adding n first keeps the unsigned index from going below zero. When the focus is
    // on none of the stops, Tab takes the first and Shift+Tab the last.
    size_t next = (shift & ssShift) ? (i + n - 1) % n : (it == stops.end() ? 0 : (i + 1) % n);
    stops[next]->SetFocus();
  }
}

void TForm::UserKeyPress(char ch) {
  if (!Visible || modalDisabled_ > 0) return;
  if (KeyPreview && OnKeyPress) {
    // The handler gets ch by reference, so the control receives a changed character, or nothing
    // when it is set to 0.
    OnKeyPress(ch);
    if (ch == 0) return;
  }
  if (ActiveControl && ActiveControl->Accepts()) ActiveControl->UserChar(ch);
}

// The constructor does not call this; at that point the controls of a derived form are not built
// yet.
void TForm::DoCreate() {
  if (OnCreate) OnCreate();
}

}  // namespace ui
