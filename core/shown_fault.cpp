/*
 * Reshapes a file error so that the path stands on its own line, and tells by a prefix comparison
 * whether a path lies in the store.
 */
#include "core/shown_fault.h"

#include <cstddef>

#include "core/folders.h"
#include "core/line_faults.h"

namespace tavrin {

std::string ShownFaultText(const std::string& text, const std::string& path) {
  std::string shown = text;
  // The length plus 2 covers the ": " before the path. An empty path is refused because ": " alone
  // could match anywhere.
  if (const std::size_t at = shown.find(": " + path); !path.empty() && at != std::string::npos)
    shown.replace(at, path.size() + 2, "：\n" + ShownPath(path));
  return shown;
}

bool IsStorePath(const std::string& path) {
  // The '/' after the prefix is required so that a sibling folder, "data2/x" beside "data", does
  // not count as the store.
  return !JraDataDir.empty() && path.size() > JraDataDir.size() + 1 &&
         path.compare(0, JraDataDir.size(), JraDataDir) == 0 && path[JraDataDir.size()] == '/';
}

}  // namespace tavrin
