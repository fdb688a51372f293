// Puts the race card window's state back to its start: the live panel, the
// race picker, the hover state and the page templates.
#pragma once

namespace tavrin {

void ResetRaceCardViewSubsystem();

}  // namespace tavrin
