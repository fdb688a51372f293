#include "core/folder_dialog.h"

#include "core/folders.h"
#include "sys/folders.h"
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
  // Without a folder of its own the picker starts at the desktop.
  const std::string start = !Root.empty() ? Root : !DesktopDir.empty() ? DesktopDir : sys::DesktopDir();
  if (!ui::SelectDirectory(Title, start, folder)) {
    FolderName.clear();
    return false;
  }
  FolderName = folder;
  return true;
}

}  // namespace tavrin
