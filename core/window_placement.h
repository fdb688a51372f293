// Placing windows: centred on another window and kept on the screen.
#pragma once

#include <cstdint>

#include "ui/form.h"

namespace tavrin {

// Centres the form on the screen's active window (the main window when none
// is active; the screen when there is neither), then keeps it on the
// screen: pulled back from the right and bottom edges, then a negative left
// or top becomes 0.
void CenterOnActiveWindow(ui::TForm& form);

// Keeps the form on the screen: a right or bottom edge beyond the screen
// moves it back in, then a negative left or top becomes 0.
void KeepOnScreen(ui::TForm& form);

// Centres the form on the main window (nothing before the main window exists).
void CenterOnMainWindow(ui::TForm& form);

// Centres the form on `over` and keeps it on the screen; on the main window
// when `over` is null.
void CenterOnWindowOrMain(ui::TForm& form, const ui::TForm* over);

// Left and top of a window of the given size centred on `on` (halves
// truncated toward zero).
ui::TPoint CenteredOn(const ui::TForm& on, int width, int height);

// Places a floating window from its start position in the settings: −1
// centres it on the main window and records the centred position.
void PlaceFloatingWindow(ui::TForm& form, std::int32_t& left, std::int32_t& top);

// Places the main window at its recorded place (left, top) when the whole
// window shows there on this screen (left at least 0, top at least -4);
// otherwise in the middle of the screen, and left and top record that. A
// window wider or taller than the screen is cut to the screen's size in that
// direction and put at its edge, so that all of it shows
// (MainWindowCutToScreen).
void PlaceMainWindow(ui::TForm& form, std::int32_t& left, std::int32_t& top);

// True when the main window was cut to a screen smaller than itself. Its
// place is then not kept for the next start, which centres the window
// (kCentreOnStart).
inline bool MainWindowCutToScreen = false;
// The recorded place that suits no screen: the next start centres the window.
inline constexpr std::int32_t kCentreOnStart = -32000;

// The screen point of the top-left corner of a control of the main window
// (measured from the form the control lies on).
// REQUIRES: the control lies on a form.
ui::TPoint MainWindowScreenPoint(const ui::TControl& control);

// Takes the live race panel out of the topmost layer when it is open, so
// that a dialog shows above it.
void LowerLivePanel();

// Clears MainWindowCutToScreen.
void ResetWindowPlacement();

}  // namespace tavrin
