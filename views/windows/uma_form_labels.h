// The horse window's header labels and distance tables, filled from the
// loaded panes.
#pragma once

namespace tavrin {

// The header labels and the distance table of both panes.
void FillUmaLabels();
void ShowKyoriTable();

}  // namespace tavrin
