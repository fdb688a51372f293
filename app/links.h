// Hands core/ the functions through which its services reach the windows
// and state of the subsystems above it: the main window's pages and events,
// the companion windows, the title window's start-up loads, the live window
// positions; and hands the data service's stand-in the program's clock.
// StartProgram calls it before the first window is made.
#pragma once

namespace tavrin {

void LinkSubsystems();

}  // namespace tavrin
