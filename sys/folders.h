// Folders of the running program. Each is returned as Shift-JIS without a
// trailing slash, computed afresh on every call (tests change the variables).
#pragma once

#include <string>

namespace sys {

// The program's writable folder: $TAVRIN_HOME, else $XDG_DATA_HOME/tavrin,
// else ~/.local/share/tavrin. Created when missing.
std::string ExeDir();

// Files shipped with the program: $TAVRIN_RESOURCES, else share/tavrin beside
// the installed executable (<exe folder>/../share/tavrin) when it exists, else
// the resources/ folder of the source tree.
std::string ResourceDir();

// The user's home folder: $HOME, else the home folder of the account entry.
std::string HomeDir();

// The user's desktop as the desktop's own settings name it: XDG_DESKTOP_DIR
// from user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), else ~/Desktop;
// the home folder when that folder does not exist. Nothing is created.
std::string DesktopDir();

// The user's documents: XDG_DOCUMENTS_DIR from user-dirs.dirs, else
// ~/Documents, the first of them that exists; else the home folder.
std::string DocumentsDir();

// The folder Windows redirects writes under Program Files to. There is none
// on Linux: always "".
std::string VirtualStoreDir();

}  // namespace sys
