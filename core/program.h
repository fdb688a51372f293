// The program's entry: the single-instance check, the application title,
// the start-up windows and the message loop. Both the desktop executable and
// the driver call it on a host that ui::Init has set up.
#pragma once

namespace tavrin {

// Runs the program to its end; returns the process exit code.
int RunProgram();

}  // namespace tavrin
