/*
 * Sets the folder globals from the system's folders and creates the program's data folders under
 * ExeDir. SetUpFolders has to run before those globals are used, and running it again puts the
 * exchange folder back to the documents folder.
 */
#include "core/folders.h"

#include "sys/folders.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

std::string exchangeFolder;

}  // namespace

// Returned by reference, so a caller that holds on to it sees later changes.
const std::string& ExchangeFolder() { return exchangeFolder; }

void SetExchangeFolder(const std::string& folder) { exchangeFolder = folder; }

bool SetUpFolders() {
  DesktopDir = sys::DesktopDir();
  exchangeFolder = sys::DocumentsDir();
  ExeDir = sys::ExeDir();
  ExeDriveNo = 0;
  VirtualStoreDir = sys::VirtualStoreDir();
  bool ok = true;
  const std::pair<std::string*, const char*> folders[] = {
      {&TempDir, "/Temp"}, {&JraDataDir, "/JraData"}, {&KolDataDir, "/KolData"},
      {&YosouDir, "/Yosou"}, {&GameDir, "/Game"},     {&DreamDir, "/Dream"},
      {&IPatDir, "/IPat"}};
  for (const auto& [folder, name] : folders) {
    *folder = ExeDir + name;
    // A folder that cannot be created makes the result false, but the remaining ones are still set
    // and tried.
    if (!sys::DirectoryExists(*folder) && !sys::ForceDirectories(*folder)) ok = false;
  }
  return ok;
}

void RememberExchangeFolder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return;
  // "/a/b.txt" gives "/a"; "/b.txt" gives "/", where the cut alone would leave an empty path.
  exchangeFolder = slash == 0 ? "/" : path.substr(0, slash);
}

void ResetFolderGlobals() {
  ExeDir.clear();
  ExeDriveNo = 0;
  DesktopDir.clear();
  exchangeFolder.clear();
  VirtualStoreDir.clear();
  for (std::string* s : {&TempDir, &JraDataDir, &KolDataDir, &YosouDir, &GameDir, &DreamDir, &IPatDir})
    s->clear();
}

}  // namespace tavrin
