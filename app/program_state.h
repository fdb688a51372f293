// Puts every program-wide variable of every subsystem back to its start
// value, through each folder's own reset (FOLDER/subsystem_reset.h), and
// links core to the subsystems afresh (LinkSubsystems). Tests of windows
// call it between runs so that no state leaks from one to the next; tests
// of the engine call the resets of core and the engine alone.
#pragma once

namespace tavrin {

void ResetProgramState();

}  // namespace tavrin
