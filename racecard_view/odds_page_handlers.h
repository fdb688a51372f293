// The handlers of the race card's odds and training page: grid clicks, the
// caption's past-time picker, the refresh buttons and the training source.
#pragma once

namespace tavrin {

// The odds page's clicks. A row of OddsGrid becomes OddsSelUma (grids and
// memos refreshed), a row of RenGrid RenSelUma (grids refreshed).
// A second click on the selected row of OddsGrid, or a double click, opens
// the horse window on that runner (OpenOddsUmaWindow).
void OddsGridClick();
void OddsGridDblClick();
void OpenOddsUmaWindow();
void RenGridClick();
// The caption: the past-time picker; a time chosen there is shown.
void OOddsLblClick();
// "オッズ更新": back to the current odds from past-time odds, else the
// latest odds fetched (unless the final odds are loaded).
void OddsKoushinBtnClick();
// The tab header's "オッズ更新": the same, once a card is open.
void OddsBtnClick();
// "オッズ分析": the odds analysis window, after fetching the latest odds
// unless they are of data kind "4" or "5".
void OddsBunsekiBtnClick();
// "買い目入力": the ticket window, as the prediction page's button opens it.
void OKaimeBtnClick();
// "競馬道更新": the odds, the KOL training and the comments loaded again.
void KOLKoushinBtnClick();
// "坂路更新": new slope-training records imported, the slope lines reloaded.
void HanroKoushinBtnClick();
// The training source: "JRA-VAN" (1) or "競馬道OnLine" (2), written to the
// settings file at once.
void ChoukyouJBtnClick();
void ChoukyouKBtnClick();

}  // namespace tavrin
