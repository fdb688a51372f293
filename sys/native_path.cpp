/*
 * Turns a Shift-JIS path into a Linux one, converting before replacing any backslash.
 */
#include "sys/native_path.h"

#include <algorithm>

#include "sys/text.h"

namespace sys {

std::string ToNativePath(const std::string& sjisPath) {
  std::string path = SjisToUtf8(sjisPath);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace sys
