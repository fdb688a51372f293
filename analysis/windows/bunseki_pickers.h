// What acts on a whole analysis panel rather than on one combo: the pickers
// that set a jockey, trainer, bloodline or previous-run jockey condition
// through the search dialogs; the clears that put a row of conditions, the
// race box or the horse box back to neutral; and the lower panel's button
// that copies every condition of the upper panel into it. Each sets the
// panel's controls and globals and then runs the Select handlers of the
// controls it set, so colours, linked bounds and distance lists follow the
// panels' own rules.
#pragma once

#include "analysis/windows/bunseki_panel.h"

namespace tavrin {

// The four pickers (BKishuBtnClick, BChouBtnClick, BKettouBtnClick,
// BZKishuBtnClick and the panel-2 twins). A pick sets the panel's code and
// shows the name, pink; a closed dialog removes the condition.
enum class BPicker { kKishu, kChou, kKettou, kZKishu };
void BPickerBtnClick(TBunsekiPanel& p, BPicker picker);

// The texts the pickers' edits show while nothing is picked.
inline constexpr const char* kBZenKishu = "（全騎手）";
inline constexpr const char* kBZenChou = "（全調教師）";
inline constexpr const char* kBZenKettou = "（全種牡馬・繁殖牝馬）";

// Puts condition group 1..7 of the panel back to neutral: 1 race row A,
// 2 race row B, 3..5 horse rows A..C, 6 the previous run's row, 7 the
// previous run's race. The year window and the sub-analysis stay.
void ClearBunsekiPanel(TBunsekiPanel& p, int group);
// A row's "クリア" (BClearBtn1Click .. BClearBtn7Click, BClearBtn21Click ..):
// the analyse button takes the focus, then the group is cleared.
void BClearBtnClick(TBunsekiPanel& p, int group);
// "全クリア" of the race box (groups 1 and 2) and of the horse box (3 to 7).
void BRAllClearBtnClick(TBunsekiPanel& p);
void BUAllClearBtnClick(TBunsekiPanel& p);

// "上段の分析条件をコピー": every condition of upper into lower, control by
// control, with the lower panel's Select handlers run; its report and race
// list stay.
void DoujouBtnClick(TBunsekiPanel& upper, TBunsekiPanel& lower);

}  // namespace tavrin
