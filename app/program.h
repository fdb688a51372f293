// The program's entry: the single-instance check, the application title,
// the start-up windows and the message loop. Both the desktop executable and
// the driver call it on a host that ui::Init has set up.
#pragma once

namespace sys {
class InstanceLock;
}

namespace tavrin {

// Runs the program to its end; returns the process exit code.
int RunProgram();

// The start before the message loop: takes the single-instance lock (held
// by lock until the run ends) and creates the windows that live for the
// whole run. False, after the single-instance message, when another run
// holds the lock; no window is created then.
bool StartProgram(sys::InstanceLock& lock);

}  // namespace tavrin
