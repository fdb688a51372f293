// The handlers of the game page's left column and rule panel: the lists of
// games and teams with their buttons, the rule radios, the member-kind
// boxes, the period button and the ranking button. Each change of rule,
// kinds or period is saved to the game file at once, each change of list
// order to the list file.
#pragma once

namespace tavrin {

// Pressing a rule radio: "1" total prize, "2" wins, "3" favourites.
void GShoukinChkMouseDown();
void GKachikuraChkMouseDown();
void GOkiniChkMouseDown();
// The radios' click: the stored rule's radio checked again.
void GShoukinChkClick();
// Pressing a member-kind box toggles its flag.
void GUmaChkMouseDown();
void GKishuChkMouseDown();
void GChouChkMouseDown();
// The boxes' click: the tick set from the stored flag again.
void GUmaChkClick();
void GKishuChkClick();
void GChouChkClick();

void GKikanBtnClick();
void GRankingBtnClick();

void GFileLstClick();
void GFileLstDblClick();
void GTeamLstClick();
void GTeamLstDblClick();

void NewGameBtnClick();
void GFileUpBtnClick();
void GFileDownBtnClick();
void GFileDelBtnClick();
void GTeamAddBtnClick();
void GTeamUpBtnClick();
void GTeamDownBtnClick();
void GTeamDelBtnClick();

}  // namespace tavrin
