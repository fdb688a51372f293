// The handlers of an analysis condition panel. Each runs on the panel given
// (panel 1's controls, or panel 2's and index 2 of the panel globals), so
// one routine stands for a handler and its panel-2 twin (BKyoriBoxASelect
// and BKyoriBoxA2Select). A combo's select and close-up events are both
// bound to its Select handler, so one pick runs it twice; BSelectSkip keeps
// the second run of a year or custom-range combo from repeating a dialog.
// Unlike the program's other handlers these do not test UIReady.
#pragma once

#include "analysis/windows/bunseki_panel.h"
#include "analysis/windows/bunseki_range.h"

namespace tavrin {

// Paints combo white on its neutral item, pink otherwise, at once.
void PaintBunsekiCondition(TBunsekiPanel& p, ui::TComboBox& combo);
// The panel's analyse button takes the focus (when it can).
void FocusBunsekiBtn(TBunsekiPanel& p);

// A combo without rules of its own (and the upper bounds of the linked
// pairs): recolour, focus the analyse button.
void BPlainSelect(TBunsekiPanel& p, ui::TComboBox& combo);
// Opening a list: the combo turns pale pink until its close-up.
void BPlainDropDown(ui::TComboBox& combo);

// The lower bound of a linked pair (distance, horse number, popularity and
// the previous run's popularity and distance): an upper bound that is open
// or still equals the old lower bound follows it.
void BLinkedLowerSelect(TBunsekiPanel& p, ui::TComboBox& lower, ui::TComboBox& upper, std::int32_t& prevIndex);

// The rotation pair: "初出走" stands on both sides together.
void BRotationBoxASelect(TBunsekiPanel& p);
void BRotationBoxBSelect(TBunsekiPanel& p);
// The previous-finish pair: an abnormal result stands on both sides.
void BZChakuBoxASelect(TBunsekiPanel& p);
void BZChakuBoxBSelect(TBunsekiPanel& p);

// The custom-range pairs (BRangePair, bunseki_range.h): carried weight and
// body weight (which also follow the linked-bound rule) and win odds.
void BRangeLowerSelect(TBunsekiPanel& p, BRangePair pair);
void BRangeUpperSelect(TBunsekiPanel& p, BRangePair pair);
// Opening either list of a pair that holds a custom range drops the range.
void BRangeDropDown(TBunsekiPanel& p, BRangePair pair, bool upper);

// The racecourse and the course combo: recolour, then rebuild the distance
// lists keeping the distances shown.
void BKeibajouBoxSelect(TBunsekiPanel& p);
// Rebuilds both distance combos for the racecourse and course shown;
// prevLower and prevUpper are the items they showed (-1 = none; an index
// that is not an item counts as none).
void FillBKyoriBoxes(TBunsekiPanel& p, int prevLower, int prevUpper);

// The date window.
void BYearBoxSelect(TBunsekiPanel& p);
void BYearBoxDropDown(TBunsekiPanel& p);
void BDaysBoxSelect(TBunsekiPanel& p);
// The sub-analysis.
void BSubBoxSelect(TBunsekiPanel& p);
void BSubChakuBoxSelect(TBunsekiPanel& p);
// The race name.
void BRaceNameEditChange(TBunsekiPanel& p);
void BRaceNameClearBtnClick(TBunsekiPanel& p);
// The race and horse boxes' check boxes stay checked.
void BRaceChkClick(TBunsekiPanel& p);
void BUmaChkClick(TBunsekiPanel& p);
// The jockey and bloodline combos: pink while a pick is held.
void BKishuBoxSelect(TBunsekiPanel& p);
void BKettouBoxSelect(TBunsekiPanel& p);

}  // namespace tavrin
