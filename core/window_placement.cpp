/*
 * Computes window positions: centred on another window, the main window or the screen, or taken
 * from recorded coordinates. The centring helpers share CenteredOn, and some then call
 * KeepOnScreen to pull the window back inside the screen. The two Place functions also write the
 * place they chose back to the caller's variables.
 */
#include "core/window_placement.h"

#include <algorithm>

#include "core/companion_windows.h"
#include "ui/pages.h"
#include "ui/application.h"

namespace tavrin {

ui::TPoint CenteredOn(const ui::TForm& on, int width, int height) {
  // With on at Left 100 and 800 wide, a width of 300 gives 100 + 400 - 150 = 350.
  return ui::TPoint{on.Left + on.Width / 2 - width / 2, on.Top + on.Height / 2 - height / 2};
}

void CenterOnWindowOrMain(ui::TForm& form, const ui::TForm* over) {
  if (!over) {
    CenterOnMainWindow(form);
    return;
  }
  const ui::TPoint at = CenteredOn(*over, form.Width, form.Height);
  form.SetBounds(at.X, at.Y, form.Width, form.Height);
  KeepOnScreen(form);
}

void CenterOnActiveWindow(ui::TForm& form) {
  const ui::TForm* anchor = ui::Screen->ActiveForm();
  // A form that is itself active cannot be its own anchor, so the main window takes over.
  if (!anchor || anchor == &form) anchor = ui::Application->MainForm();
  if (anchor && anchor != &form) {
    ui::TPoint p = CenteredOn(*anchor, form.Width, form.Height);
    form.Left = p.X;
    form.Top = p.Y;
  } else {
    // No window to centre on yet (the second-start message): the screen's middle.
    form.Left = (ui::Screen->Width() - form.Width) / 2;
    form.Top = (ui::Screen->Height() - form.Height) / 2;
  }
  KeepOnScreen(form);
}

void KeepOnScreen(ui::TForm& form) {
  if (!ui::Screen) return;
  int sw = ui::Screen->Width(), sh = ui::Screen->Height();
  // Right and bottom come first, left and top last: a window larger than the screen ends at 0,
  // with its top left corner in view.
  if (form.Left + form.Width > sw) form.Left = sw - form.Width;
  if (form.Top + form.Height > sh) form.Top = sh - form.Height;
  if (form.Left < 0) form.Left = 0;
  if (form.Top < 0) form.Top = 0;
}

void CenterOnMainWindow(ui::TForm& form) {
  ui::TForm* main = ui::Application->MainForm();
  if (!main || main == &form) return;
  ui::TPoint p = CenteredOn(*main, form.Width, form.Height);
  form.Left = p.X;
  form.Top = p.Y;
}

void PlaceFloatingWindow(ui::TForm& form, std::int32_t& left, std::int32_t& top) {
  // -1 in either variable means no place is recorded yet; the centred place is then stored for the
  // next call.
  if (left == -1 || top == -1) {
    CenterOnMainWindow(form);
    left = form.Left;
    top = form.Top;
  } else {
    form.Left = left;
    form.Top = top;
  }
}

void PlaceMainWindow(ui::TForm& form, std::int32_t& left, std::int32_t& top) {
  const int sw = ui::Screen->Width(), sh = ui::Screen->Height();
  // A recorded place that does not show the whole window on this screen
  // (made on another screen, or the mark of a window cut to a smaller one)
  // gives way to the middle of the screen.
  const bool suits = left >= 0 && top >= -4 && left + form.Width <= sw && top + form.Height <= sh;
  if (!suits) {
    // A window wider than the screen would get a negative left: 1024 - 1100 halves to -38, which
    // becomes 0.
    left = std::max((sw - form.Width) / 2, 0);
    top = std::max((sh - form.Height) / 2, 0);
  }
  form.Left = left;
  form.Top = top;
  // Must be worked out before the sizes are cut below.
  MainWindowCutToScreen = form.Width >= sw || form.Height >= sh;
  if (form.Width >= sw) {
    form.Width = sw;
    form.Left = 0;
  }
  if (form.Height >= sh) {
    form.Height = sh;
    form.Top = 0;
  }
}

void LowerLivePanel() { CallLink(Companions.LowerLivePanel); }

ui::TPoint MainWindowScreenPoint(const ui::TControl& control) {
  int x = control.Left, y = control.Top;
  // Stops at the control without a parent, the form, whose screen position is added separately
  // below.
  for (const ui::TControl* c = control.Parent(); c && c->Parent(); c = c->Parent()) {
    x += c->Left;
    y += c->Top;
    if (const auto* pages = dynamic_cast<const ui::TPageControl*>(c)) y += pages->ShownTabHeight();
  }
  const ui::TForm& form = *control.OwnerForm();
  // Counts half the frame width as one side border and takes the bottom border to be as thick: a
  // frame 8 wide and 30 high adds 4 across and 26 down.
  x += form.Left + form.FrameWidth() / 2;
  y += form.Top + form.FrameHeight() - form.FrameWidth() / 2;
  return {x, y};
}

void ResetWindowPlacement() { MainWindowCutToScreen = false; }

}  // namespace tavrin
