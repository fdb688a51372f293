#include "ui/dialogs.h"

#include "ui/application.h"

namespace ui {

bool TOpenDialog::Execute() {
  FileDialogRequest request{save_, Title, InitialDir, FileName, Filter};
  auto picked = Application->host().RunFileDialog(request);
  if (!picked) return false;
  FileName = *picked;
  if (!DefaultExt.empty() && FileName.find('.', FileName.find_last_of("/\\") + 1) == std::string::npos)
    FileName += "." + DefaultExt;
  return true;
}

bool SelectDirectory(const std::string& title, const std::string& initialDir, std::string& folder) {
  auto picked = Application->host().RunFolderDialog(title, initialDir);
  if (!picked) return false;
  folder = *picked;
  return true;
}

}  // namespace ui
