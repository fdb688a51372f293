// TShfOperation: the non-visual component for file operations on lists of
// files and folders (move, copy, delete, rename), done with sys/shell.
#pragma once

#include <string>

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {
class TForm;
}

namespace tavrin {

enum TShfOperationF { foMOVE, foCOPY, foDELETE, foRENAME };

// The options of the operation. There is no progress window, no undo and
// nobody to ask here: ALLOWUNDO, SILENT, SIMPLEPROGRESS, NOCONFIRMMKDIR and
// ProgressTitle have no effect (a missing target folder is always created).
// Sources are taken literally, never as wildcards, so FILESONLY has no
// effect either.
struct TShfOptions {
  bool ALLOWUNDO = false;
  bool FILESONLY = false;
  bool MUILIDESTFILES = false;     // one target per source, from ToFiles
  bool NOCONFIRMATION = false;     // an existing target is replaced
  bool NOCONFIRMMKDIR = false;
  bool RENAMEONCOLLISION = false;  // an existing target is kept; the new one becomes "name (2).ext"
  bool SILENT = false;
  bool SIMPLEPROGRESS = false;
};

class TShfOperation : public ui::TComponent {
 public:
  // owner (may be null) finds the component by name.
  TShfOperation(ui::TForm* owner, std::string name);
  ~TShfOperation() override;

  ui::TStrings FromFFList;  // sources: files or folders
  TShfOperationF OperationF = foMOVE;
  // Target folder of a move or copy; the new name of a rename. Used unless
  // Options.MUILIDESTFILES.
  std::string ToFolder;
  ui::TStrings ToFiles;  // target of each source with Options.MUILIDESTFILES
  TShfOptions Options;
  std::string ProgressTitle;
  // The user aborted part of the last operation; nobody can here.
  bool fAbort() const { return false; }

  // Runs the operation on every source in turn; a folder is deleted, copied
  // or moved with everything in it. Without NOCONFIRMATION or
  // RENAMEONCOLLISION a source whose target exists is not done.
  // Returns 0 when every source was done, else the errno of the first that
  // failed (the others are still done). With no sources, or with
  // MUILIDESTFILES and no targets, shows the framework's error box, does
  // nothing and returns -1.
  int Execute();

 private:
  ui::TForm* owner_;
};

}  // namespace tavrin
