// The program's entry: the single-instance check, the application title,
// the start-up windows and the message loop. Both the desktop executable and
// the driver call it on a host that ui::Init has set up.
#pragma once

#include "sys/instance.h"

namespace tavrin {

// The locks a run holds until it ends: the user's (one program a user) and
// the program folder's (one program a folder, whatever runtime folder the
// other was started with).
struct ProgramLocks {
  sys::InstanceLock user;
  sys::InstanceLock folder;
};

// Runs the program to its end; returns the process exit code.
int RunProgram();

// The start before the message loop: takes the single-instance locks (held
// by locks until the run ends) and creates the windows that live for the
// whole run. A lock folder that is missing or unusable is passed over (the
// folder's lock stands for it). False, after its message, when another run
// holds a lock, neither lock can be taken, or the program folder cannot be
// written; no window is created then.
bool StartProgram(ProgramLocks& locks);

}  // namespace tavrin
