// The analysis tab as the main window uses it: the distance lists rebuilt
// at start-up, and the tab shown.
#pragma once

namespace tavrin {

// Rebuild the distance combos of panel 1 (panel 2) for the racecourse and
// course shown, re-selecting the distances that were at prevLower and
// prevUpper (-1 = none). Nothing without the tab.
void FillBKyoriBox(int prevLower, int prevUpper);
void FillBKyoriBox2(int prevLower, int prevUpper);

// The tab becomes the active one: the analyse button of the panel analysed
// last takes the focus, and a BSelectSkip left over from an earlier pick is
// dropped.
void ShowBunsekiPage();

}  // namespace tavrin
