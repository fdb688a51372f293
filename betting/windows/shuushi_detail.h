// The rows of the balance breakdown: opening the jockey, trainer or progeny
// window of a person or sire row. The handlers that select a row and leave
// the selection are the tab's (balance_tab.h).
#pragma once

namespace tavrin {

// The window of the selected row's jockey, trainer or breeding horse; a row
// without a record in the store tells so instead.
void OpenShuushiRowDetail();

}  // namespace tavrin
