// The sixteen member commands of the game page: add ("追加"), move up ("↑"),
// move down ("↓") and remove ("消") a horse, stallion, jockey or trainer of
// the selected team. Each change is written at once into the team's record
// in the game's team file (the file written whole). The handlers move the
// focus to their grid first and do nothing while UIReady is clear.
#pragma once

namespace tavrin {

void GUmaAddBtnClick();
void GUmaUpBtnClick();
void GUmaDownBtnClick();
void GUmaDelBtnClick();
void GShubobaAddBtnClick();
void GShubobaUpBtnClick();
void GShubobaDownBtnClick();
void GShubobaDelBtnClick();
void GKishuAddBtnClick();
void GKishuUpBtnClick();
void GKishuDownBtnClick();
void GKishuDelBtnClick();
void GChouAddBtnClick();
void GChouUpBtnClick();
void GChouDownBtnClick();
void GChouDelBtnClick();

// A press on the page's background: the focus to the main notebook and
// every grid on its spare row, so that no member stays picked.
void GameShtMouseDown();

}  // namespace tavrin
