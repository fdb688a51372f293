// Puts every program-wide variable of the store back to its start value:
// the finders' memory, the import's state and stamps, the race indexes, the
// realtime passes and the record writer.
#pragma once

namespace tavrin {

void ResetStoreSubsystem();

}  // namespace tavrin
