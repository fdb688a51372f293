#include "ui/dialogs.h"

#include "ui/application.h"

namespace ui {
namespace {

// The file dialog a script is to answer, and its answer once given.
struct ScriptedDialog {
  const FileDialogRequest* request = nullptr;
  std::optional<std::optional<std::string>> answer;
};
ScriptedDialog* upNow = nullptr;
bool scripted = false;

// Runs the message loop until the script answers request; nullopt (cancel)
// when the program ends or nothing can answer any more.
std::optional<std::string> WaitForScript(const FileDialogRequest& request) {
  ScriptedDialog dialog{&request, std::nullopt};
  ScriptedDialog* outer = upNow;
  upNow = &dialog;
  while (!dialog.answer && !Application->Terminated()) {
    if (!Application->HandleMessage() && !dialog.answer) break;
  }
  upNow = outer;
  return dialog.answer.value_or(std::nullopt);
}

}  // namespace

void ScriptFileDialogs(bool on) { scripted = on; }

const FileDialogRequest* ScriptedFileDialogUp() { return upNow && !upNow->answer ? upNow->request : nullptr; }

bool AnswerFileDialog(std::optional<std::string> fileName) {
  if (!ScriptedFileDialogUp()) return false;
  upNow->answer = std::move(fileName);
  return true;
}

bool TOpenDialog::Execute() {
  FileDialogRequest request{save_, Title, InitialDir, FileName, Filter};
  auto picked = scripted ? WaitForScript(request) : Application->host().RunFileDialog(request);
  if (!picked) return false;
  // A bare name (as a script may answer) lies in the folder the dialog
  // showed, as a name typed into the dialog does.
  if (!picked->empty() && picked->front() != '/') {
    const size_t slash = FileName.find_last_of('/');
    const std::string folder = !InitialDir.empty() ? InitialDir
                               : slash != std::string::npos ? FileName.substr(0, slash)
                                                            : std::string();
    if (!folder.empty()) *picked = folder + "/" + *picked;
  }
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
