// The data service's settings window 「JVLink設定」, which stands in for the
// control's own dialog on this platform: the feed folder that the service's
// stand-in serves (with the days its data cover and today by the program's
// clock) and the service key. Both are kept in the stand-in's own settings
// file (sys/feed_settings.h), not in the program's settings.
#pragma once

#include <string>

#include "core/folder_dialog.h"
#include "sys/feed_settings.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

// Shown modally by ShowServiceSettings. OK saves what changed and closes
// with mrOk; キャンセル and Esc close with mrCancel and change nothing. The
// service key is never shown: only its last four characters, as the key in
// use. With TAVRIN_FEED set the folder cannot be changed.
class TServiceSettingsForm : public ui::TForm {
 public:
  TServiceSettingsForm();

  // True once OK has written changed settings.
  bool Saved() const { return saved_; }

  ui::TLabel SetsumeiLbl{this, "SetsumeiLbl"};
  ui::TGroupBox FolderGrp{this, "FolderGrp"};
  ui::TEdit FolderEdit{&FolderGrp, "FolderEdit"};
  ui::TButton FolderBtn{&FolderGrp, "FolderBtn"};
  ui::TLabel FolderNoteLbl{&FolderGrp, "FolderNoteLbl"};
  ui::TLabel KikanLbl{&FolderGrp, "KikanLbl"};
  ui::TLabel KikanLbl2{&FolderGrp, "KikanLbl2"};
  ui::TLabel TodayLbl{&FolderGrp, "TodayLbl"};
  ui::TGroupBox KeyGrp{this, "KeyGrp"};
  ui::TLabel KeyNowLbl{&KeyGrp, "KeyNowLbl"};
  ui::TLabel KeyLbl{&KeyGrp, "KeyLbl"};
  ui::TEdit KeyEdit{&KeyGrp, "KeyEdit"};
  ui::TButton OKBtn{this, "OKBtn"};
  ui::TButton CancelBtn{this, "CancelBtn"};
  TFolderDlg FolderDlg{this, "FolderDlg"};

  void FormShow();
  // Shows what the folder in FolderEdit holds.
  void FolderEditChange();
  void FolderBtnClick();
  void OKBtnClick();

 private:
  sys::ServiceSettings read_;  // the settings as the window found them
  bool saved_ = false;
};

// Shows the window; true when the user changed the settings. The stand-in's
// JVSetUIProperties shows it (sys::ServiceSettingsWindow).
bool ShowServiceSettings();

}  // namespace tavrin
