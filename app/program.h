// The program's entry: the single-instance check, the application title,
// the start-up windows and the message loop. Both the desktop executable and
// the driver call it on a host that ui::Init has set up.
#pragma once

#include "sys/instance.h"

namespace tavrin {

// The locks a run holds until its main window closes: the user's (one
// program a user) and the program folder's (one program a folder, whatever
// runtime folder the other was started with).
struct ProgramLocks {
  ProgramLocks() = default;
  // A run's locks that go first stop being the run's.
  ~ProgramLocks();
  ProgramLocks(const ProgramLocks&) = delete;
  ProgramLocks& operator=(const ProgramLocks&) = delete;

  sys::InstanceLock user;
  sys::InstanceLock folder;
};

// Runs the program to its end; returns the process exit code.
int RunProgram();

// Ends the process of a program whose run has ended (RunProgram returned)
// and whose host has let go of the window system: the main window's close
// has written all the user keeps, so the process ends at once with code, its
// standard streams flushed, without tearing down the forms or freeing what
// the run holds (the caches of a long run take long to free, and the
// program would stay there meanwhile).
[[noreturn]] void EndProgramProcess(int code);

// The start before the message loop: takes the single-instance locks (held
// by locks until the run ends) and creates the windows that live for the
// whole run. A lock folder that is missing or unusable is passed over (the
// folder's lock stands for it). False, after its message, when another run
// holds a lock, neither lock can be taken, or the program folder cannot be
// written; no window is created then.
bool StartProgram(ProgramLocks& locks);

// Gives back the locks that StartProgram took for the run, when its main
// window closes: what the user keeps is written by then, and a program
// started as the window goes is no second program. Nothing when no run
// holds them.
void ReleaseProgramLocks();

}  // namespace tavrin
