// The program's clock and the main window's one-second timer, for the code
// below the windows that waits, measures or pauses the race-day tick.
#pragma once

#include <cstdint>

namespace tavrin {

// Milliseconds on the host's clock (the virtual clock in tests); 0 before
// the host is set up.
std::uint32_t ProgramTick();

// Stops or starts the main window's one-second timer; nothing before the
// main window exists.
void SetMainTimerEnabled(bool enabled);

}  // namespace tavrin
