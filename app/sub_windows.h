// The floating-window manager's work on the windows of every subsystem:
// which are open and in which order, how they move with the main window,
// and the dialogs brought back when the program is activated again.
#pragma once

namespace tavrin {

// Hands core the floating-window manager's work (Companions).
void LinkSubWindows();

}  // namespace tavrin
