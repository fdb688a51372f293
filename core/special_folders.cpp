#include "core/special_folders.h"

#include "sys/folders.h"

namespace tavrin {

std::string GetSpecialFolderPath(int folder) {
  if (folder == kCsidlDesktopDirectory) return sys::DesktopDir();
  if (folder != kCsidlLocalAppData) return "";
  // '/' is never the trail byte of a double-byte character.
  const std::string exeDir = sys::ExeDir();
  const size_t slash = exeDir.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : exeDir.substr(0, slash);
}

}  // namespace tavrin
