// Puts the exchange engine's program-wide variables back to their start:
// the old-format export's run.
#pragma once

namespace tavrin {

void ResetExchangeSubsystem();

}  // namespace tavrin
