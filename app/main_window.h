// The main window's tab pages and the work behind its events, handed to the
// window before it is made.
#pragma once

namespace tavrin {

// Sets MainFormEvents: the pages made with the window, creation, activation,
// paint, closing, keys, tab changes and the one-second tick.
void LinkMainWindow();

}  // namespace tavrin
