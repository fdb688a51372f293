// The horse window's panes loaded (views/uma_career.h) and shown, the
// windows kept alive meanwhile.
#pragma once

namespace tavrin {

// Page tops to 1, both panes loaded (first pane first), labels and pages.
void ReloadUmaPanes(int firstPane);
// The pane (1 or 2) loaded, the windows kept alive meanwhile; nothing is
// shown.
void LoadUmaPaneWithMessages(int pane);

}  // namespace tavrin
