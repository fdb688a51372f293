// The row above the scenario pages of the "予想作成" tab: the setting box,
// the buttons that save, rename, reorder and delete settings, the help
// button, and the version and author edits of the setting; the handlers its
// controls are bound to.
#pragma once

#include "ui/controls.h"
#include "ui/lists.h"
#include "ui/pages.h"

namespace tavrin {

class TMKSettingsBar {
  ui::TTabSheet* sheet_;

 public:
  explicit TMKSettingsBar(ui::TTabSheet* sheet);

  ui::TComboBox MKYosouBox{sheet_, "MKYosouBox"};
  ui::TButton MKHozonBtn{sheet_, "MKHozonBtn"};
  ui::TButton MKRenameBtn{sheet_, "MKRenameBtn"};
  ui::TButton MKSakujoNarabiBtn{sheet_, "MKSakujoNarabiBtn"};
  ui::TButton MKExHozonBtn{sheet_, "MKExHozonBtn"};
  ui::TButton MKExYomikomiBtn{sheet_, "MKExYomikomiBtn"};
  ui::TButton MKHelpBtn{sheet_, "MKHelpBtn"};
  ui::TLabel MKVersionLbl{sheet_, "MKVersionLbl"};
  ui::TEdit MKVersionEdit{sheet_, "MKVersionEdit"};
  ui::TLabel MKSakushaLbl{sheet_, "MKSakushaLbl"};
  ui::TEdit MKSakushaEdit{sheet_, "MKSakushaEdit"};

  // Version and author of YosouSetteiCur, right blanks removed, without
  // running the edits' handlers.
  void ShowVersionAndSakusha();
  // While ShowVersionAndSakusha fills the edits.
  bool Filling() const { return filling_; }

 private:
  bool filling_ = false;
};

// Choosing the setting, its version and author, and the buttons "新規保存",
// "名称変更", "削除・並替" and "ヘルプ" (settings_manage.cpp).
void MKYosouBoxSelect();
void MKVersionEditChange();
void MKSakushaEditChange();
void MKHozonBtnClick();
void MKRenameBtnClick();
void MKSakujoNarabiBtnClick();
void MKHelpBtnClick();

// "外部保存" packs the selected setting's file, "外部読込" imports picked
// archives (setting_exchange.cpp).
void MKExHozonBtnClick();
void MKExYomikomiBtnClick();

}  // namespace tavrin
