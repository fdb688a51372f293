// The horse window's panes: a request put into them, kept in and taken back
// from the history, the careers emptied, and the panes loaded
// (views/uma_career.h) and shown, the windows kept alive meanwhile.
#pragma once

#include "store/store_faults.h"
#include "views/window_histories.h"
#include "views/windows/entry.h"

namespace tavrin {

// Pane 1 or 2 of a history entry as the windows pass a horse, and back.
UmaPaneData UmaHistPane(const UmaHistEntry& entry, int pane);
void SetUmaHistPane(UmaHistEntry& entry, int pane, const UmaPaneData& data);

// The request of pane 1 or 2 (cut to the fields' widths).
void SetUmaPaneRequest(int pane, const UmaPaneData& data);
// The request shown into history entry UmaHistPos, and back.
void StoreUmaHistEntry();
void RestoreUmaHistEntry();
// Both panes without a career, their pages at the top, no row highlighted.
void ClearUmaCareers();
// Both panes loaded (pane 2 first), labels and pages; then what the loads
// met of damaged store files (a horse's race index) told once, with the
// offer to mend it, and both loaded again when it was mended.
void LoadBothUmaPanes();

// Page tops to 1, both panes loaded (first pane first), labels and pages,
// the damage told as LoadBothUmaPanes tells it.
void ReloadUmaPanes(int firstPane);
// The pane (1 or 2) loaded, the windows kept alive meanwhile; nothing is
// shown or told: what it met of damaged store files is returned.
StoreFaults LoadUmaPaneWithMessages(int pane);

}  // namespace tavrin
