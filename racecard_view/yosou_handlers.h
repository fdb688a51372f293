// The handlers of the race card's prediction page: the sort headings, the
// last column's switch, the mouse over the rows, the index and export
// buttons, the info line and the ticket panel's source and style switches.
// Every handler but JishindoLblMouseDown returns at once while UIReady is
// clear; the long ones clear it while they work and set it again on every
// way out.
#pragma once

#include "ui/types.h"

namespace tavrin {

// The sort headings "枠" .. "人気": a right press switches the last column;
// any other press sorts the rows by that column, and a second press on the
// column already chosen puts them back in horse-number order.
void YMWakuPnlMouseDown(ui::TMouseButton button);
void YMKyakuPnlMouseDown(ui::TMouseButton button);
void YMPowerPnlMouseDown(ui::TMouseButton button);
void YMShisuPnlMouseDown(ui::TMouseButton button);
void YMSpeedPnlMouseDown(ui::TMouseButton button);
void YMBestSPPnlMouseDown(ui::TMouseButton button);
void YMNalvePnlMouseDown(ui::TMouseButton button);
void YMUserPnlMouseDown(ui::TMouseButton button);
void YMTOddsPnlMouseDown(ui::TMouseButton button);
void YMNinkiPnlMouseDown(ui::TMouseButton button);

// The last column between the user's comments ("コメント") and the leading
// index, place odds and body weights; "切換" does the same.
void ToggleYCommentMode();
void YKirikaeBtnClick();

// The mouse over the rows lights the hovered row; a click opens, by column,
// the comment or user-mark dialog, the trainer, jockey or horse window of
// the runner shown in that row; a right press switches the last column.
void YosouImgMouseMove(int x, int y);
void YosouImgMouseDown(ui::TMouseButton button);
void YosouImgClick();

// "指数計算": the indices computed (asking before existing ones are
// recomputed) and the views refreshed.
void YShisuBtnClick();
// "出力": offers to compute the indices first, then the export window.
void OutputBtnClick();
// "入力": the ticket window.
void NKaimeNyuryokuBtnClick();
// The info line: the ◎ standout figures and the ◎'s weak points.
void YInfoLblClick();
// The ticket panel's source: the confidence label flips it, the radio
// buttons choose it; a right press on the panel flips the kind of the
// suggested tickets while its switch button shows.
void JishindoLblMouseDown();
void KaimePnlMouseDown(ui::TMouseButton button);
void KaimeMBtnMouseDown();
void KaimeNBtnMouseDown();

// The popularity heading: "着順" once the race has results, else "人気".
void ShowResultHeader();

}  // namespace tavrin
