// The analysis tab as the main window uses it. It comes with the analysis
// subsystem; until then the box fillers do nothing.
#pragma once

namespace tavrin {

// Which of the two analysis panels is in use (1 or 2).
inline int BunsekiPanel = 1;
// A search condition changed since the tab was last shown.
inline bool BunsekiJoukenHenkou = false;

void FillBKyoriBox(int keibajouItem, int shibaDaItem);
void FillBKyoriBox2(int keibajouItem, int shibaDaItem);

}  // namespace tavrin
