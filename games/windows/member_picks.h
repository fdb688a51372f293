// Picking a member in the roster grids: a click on a row picks it (SelUmaRow
// ...), a click on the row already picked or a double click opens that
// member's detail window. The handlers neither move the focus nor test
// UIReady; the openers test it.
#pragma once

namespace tavrin {

void GUmaGridClick();
void GUmaGridDblClick();
void GShubobaGridClick();
void GShubobaGridDblClick();
void GKishuGridClick();
void GKishuGridDblClick();
void GChouGridClick();
void GChouGridDblClick();

}  // namespace tavrin
