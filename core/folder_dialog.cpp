#include "core/folder_dialog.h"

#include "ui/dialogs.h"
#include "ui/form.h"

namespace tavrin {

TFolderDlg::TFolderDlg(ui::TForm* owner, std::string name)
    : ui::TComponent(std::move(name)), owner_(owner) {
  if (owner_) owner_->RegisterComponent(this);
}

TFolderDlg::~TFolderDlg() {
  if (owner_) owner_->UnregisterComponent(this);
}

bool TFolderDlg::Execute() {
  std::string folder;
  if (!ui::SelectDirectory(Title, Root, folder)) {
    FolderName.clear();
    return false;
  }
  FolderName = folder;
  return true;
}

}  // namespace tavrin
