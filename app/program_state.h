// Puts every program-wide variable of every subsystem back to its start
// value: the window pointers, open flags, settings, clock and tables; and
// links core to the subsystems afresh (LinkSubsystems). Tests call it
// between runs so that no state leaks from one to the next.
#pragma once

namespace tavrin {

void ResetProgramState();

}  // namespace tavrin
