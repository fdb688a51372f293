// The handlers of the row above the scenario pages: choosing the setting,
// its version and author, and the buttons "新規保存", "名称変更",
// "削除・並替" and "ヘルプ".
#pragma once

namespace tavrin {

void MKYosouBoxSelect();
void MKVersionEditChange();
void MKSakushaEditChange();
void MKHozonBtnClick();
void MKRenameBtnClick();
void MKSakujoNarabiBtnClick();
void MKHelpBtnClick();

}  // namespace tavrin
