/*
 * Lays out the row of controls above the scenario pages and binds them to free functions, which
 * hold the actual work. The version and author edits go both ways: typing changes the working
 * setting through the handlers, while ShowVersionAndSakusha fills them from that setting with the
 * handlers held off.
 */
#include "settings_editor/settings_bar.h"

#include "prediction/setting_file.h"
#include "prediction/yosou_settei.h"

namespace tavrin {

TMKSettingsBar::TMKSettingsBar(ui::TTabSheet* sheet) : sheet_(sheet) {
  MKYosouBox.Style = ui::csDropDownList;
  MKYosouBox.SetBounds(4, 0, 130, 21);
  struct Button {
    ui::TButton* button;
    const char* caption;
    int left, width;
  };
  // The buttons share top and height, so each row gives just caption, left and width. Positions
  // are fixed: a wider button needs those to its right moved, as 138 + 66 ends at 204 and the next
  // starts at 206.
  const Button buttons[] = {{&MKHozonBtn, "新規保存", 138, 66},
                            {&MKRenameBtn, "名称変更", 206, 66},
                            {&MKSakujoNarabiBtn, "削除・並替", 274, 74},
                            {&MKExHozonBtn, "外部保存", 352, 66},
                            {&MKExYomikomiBtn, "外部読込", 422, 66},
                            {&MKHelpBtn, "ヘルプ", 496, 50}};
  for (const Button& b : buttons) {
    b.button->Caption = b.caption;
    b.button->SetBounds(b.left, 0, b.width, 21);
  }
  MKVersionLbl.SetCaption("バージョン");
  MKVersionLbl.SetBounds(556, 3, 60, 16);
  MKVersionEdit.SetBounds(618, 0, 52, 21);
  MKVersionEdit.MaxLength = static_cast<int>(kYosouVersionBytes);
  MKSakushaLbl.SetCaption("作成者");
  MKSakushaLbl.SetBounds(680, 3, 40, 16);
  MKSakushaEdit.SetBounds(722, 0, 150, 21);
  MKSakushaEdit.MaxLength = static_cast<int>(kYosouSakushaBytes);
  MKYosouBox.OnSelect = [] { MKYosouBoxSelect(); };
  // The lambdas capture nothing; the edit handlers find the bar through MainForm and return while
  // there is none.
  MKVersionEdit.OnChange = [] { MKVersionEditChange(); };
  MKSakushaEdit.OnChange = [] { MKSakushaEditChange(); };
  MKHozonBtn.OnClick = [] { MKHozonBtnClick(); };
  MKRenameBtn.OnClick = [] { MKRenameBtnClick(); };
  MKSakujoNarabiBtn.OnClick = [] { MKSakujoNarabiBtnClick(); };
  MKHelpBtn.OnClick = [] { MKHelpBtnClick(); };
  MKExHozonBtn.Hint = "「予想設定」を他のユーザーさんへ渡すために、ファイルとして保存します。";
  MKExYomikomiBtn.Hint = "他のユーザーさんが作った「予想設定」を読込みます。";
  MKExHozonBtn.ShowHint = MKExYomikomiBtn.ShowHint = true;
  MKExHozonBtn.OnClick = [] { MKExHozonBtnClick(); };
  MKExYomikomiBtn.OnClick = [] { MKExYomikomiBtnClick(); };
}

void TMKSettingsBar::ShowVersionAndSakusha() {
  // The edits' handlers return while this is set. ReloadSettingsPage calls this before it takes
  // the new snapshot, so otherwise a loaded author could differ from the old snapshot and be kept
  // as the one typed last.
  filling_ = true;
  MKVersionEdit.SetText(TrimRightBlanks(YosouSetteiCur.Version));
  MKSakushaEdit.SetText(TrimRightBlanks(YosouSetteiCur.Sakusha));
  filling_ = false;
}

}  // namespace tavrin
