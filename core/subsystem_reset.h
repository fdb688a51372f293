// Puts every program-wide variable of core back to its start value: the
// shared windows' pointers and flags, the settings, the clock, the tables.
#pragma once

namespace tavrin {

void ResetCoreSubsystem();

}  // namespace tavrin
