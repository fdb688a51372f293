// TFolderDlg: the non-visual component that lets the user pick a folder.
// Callers set Title, set Root to the current folder (or clear it), run
// Execute and on true take FolderName.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {
class TForm;
}

namespace tavrin {

class TFolderDlg : public ui::TComponent {
 public:
  // REQUIRES: owner is the window the picker belongs to; it outlives this.
  TFolderDlg(ui::TForm* owner, std::string name);
  ~TFolderDlg() override;

  std::string Title;       // shown above the folder tree
  std::string Root;        // selected when the picker opens; "" = the desktop folder
  std::string FolderName;  // the chosen folder after Execute

  // Shows the folder picker. True with FolderName set when the user chose a
  // folder; false with FolderName empty when the picker was cancelled.
  bool Execute();

 private:
  ui::TForm* owner_;
};

}  // namespace tavrin
