// The window "データの解凍登録": the user picks one or more archives for an
// import. It only picks: the caller sets the filter and the start folder,
// shows it modally and, on the OK result, imports the selected files. Dot
// files and dot folders are not listed.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// The files of one folder that match a mask; several can be selected (Ctrl
// toggles one, Shift selects a run from the last one clicked).
class TFileListBox : public ui::TListBox {
 public:
  TFileListBox(ui::TControl* parent, std::string name);
  std::string Mask = "*.lzh";
  // Lists the files of folder that match Mask; the selection is dropped.
  void ShowFolder(const std::string& folder);
  const std::string& Folder() const { return folder_; }
  bool Selected(int index) const;
  void SelectAll();
  // The selected items in list order.
  std::vector<std::string> SelectedItems() const;
  void UserMouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;

 private:
  std::string folder_;
  std::vector<bool> selected_;
  int anchor_ = -1;
};

class TTourokuForm : public ui::TForm {
 public:
  TTourokuForm();

  ui::TComboBox FilterBox{this, "FilterBox"};
  ui::TComboBox DriveBox{this, "DriveBox"};
  ui::TLabel DirLbl{this, "DirLbl"};
  ui::TListBox DirLst{this, "DirLst"};
  TFileListBox FileLst{this, "FileLst"};
  ui::TButton JikkouBtn{this, "JikkouBtn"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};
  ui::TLabel HintLbl[6] = {{this, "Label1"}, {this, "Label2"}, {this, "Label3"},
                           {this, "Label4"}, {this, "Label5"}, {this, "Label6"}};

  // Pairs of description and mask separated by "|"; the first pair's mask
  // becomes the file list's.
  void SetFilter(const std::string& filter);
  // The folder of the folder list; the file list follows.
  void SetDirectory(const std::string& folder);
  const std::string& Directory() const { return FileLst.Folder(); }

  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void JikkouBtnClick();
  void TojiruBtnClick();

 private:
  std::vector<std::string> masks_;
  void FilterBoxSelect();
  void DirLstClick();
};

}  // namespace tavrin
