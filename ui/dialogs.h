// Common dialogs: open, save and folder pickers.
#pragma once

#include <string>

#include "ui/types.h"

namespace ui {

class TOpenDialog {
 public:
  std::string Title, InitialDir, FileName, Filter, DefaultExt;
  // Runs the dialog; true with FileName set when the user picked a file.
  bool Execute();

 protected:
  bool save_ = false;
};

class TSaveDialog : public TOpenDialog {
 public:
  TSaveDialog() { save_ = true; }
};

// Folder picker; true with folder set when the user picked one.
bool SelectDirectory(const std::string& title, const std::string& initialDir, std::string& folder);

}  // namespace ui
