// The program's folders (no trailing separator), set while the main window
// is created and read by every subsystem.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

inline std::string ExeDir;
// Drive number of the program folder (3 for C:); 0 here, where paths have no drive.
inline std::int32_t ExeDriveNo = 0;
inline std::string DesktopDir;
// Where the system really keeps files written below the program folder; always empty here.
inline std::string VirtualStoreDir;
inline std::string TempDir, JraDataDir, KolDataDir, YosouDir, GameDir, DreamDir, IPatDir;

// Sets every folder variable from the environment and creates the program's
// sub-folders that are missing. False when one could not be created.
bool SetUpFolders();

// The folder the program's file pickers (saving an output, the exchange of
// prediction settings) open in: the user's documents folder at first, then
// the folder of the file last picked in any of them.
const std::string& ExchangeFolder();
void SetExchangeFolder(const std::string& folder);
// The exchange folder becomes the folder of path, a file just picked.
void RememberExchangeFolder(const std::string& path);

void ResetFolderGlobals();

}  // namespace tavrin
