// Common dialogs: open, save and folder pickers.
#pragma once

#include <optional>
#include <string>

#include "ui/host.h"
#include "ui/types.h"

namespace ui {

class TOpenDialog {
 public:
  std::string Title, InitialDir, FileName, Filter, DefaultExt;
  // Runs the dialog; true with FileName set when the user picked a file: a
  // full path, a bare name taken to lie in InitialDir (else in the folder
  // of the FileName given), a missing extension DefaultExt.
  bool Execute();

 protected:
  bool save_ = false;
};

class TSaveDialog : public TOpenDialog {
 public:
  TSaveDialog() { save_ = true; }
};

// Open and save dialogs answered by a script (the driver) instead of the
// user: while they are scripted, Execute shows no dialog but runs the
// message loop until AnswerFileDialog gives it a file name (Shift-JIS) or
// nullopt (cancel); it cancels when the program ends first.
void ScriptFileDialogs(bool scripted);
// The dialog waiting for its answer; null when none is.
const FileDialogRequest* ScriptedFileDialogUp();
// Answers the waiting dialog; false when none is waiting.
bool AnswerFileDialog(std::optional<std::string> fileName);

// Folder picker; true with folder set when the user picked one.
bool SelectDirectory(const std::string& title, const std::string& initialDir, std::string& folder);

}  // namespace ui
