// Puts the store's windows back to their start state: the download window.
#pragma once

namespace tavrin {

void ResetStoreWindows();

}  // namespace tavrin
