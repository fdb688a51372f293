// The one rule by which a path of the program (Shift-JIS) becomes the path a
// Linux call takes: converted to UTF-8 first, then '\' taken as '/', so a
// trail byte 0x5C (as in "表") is never a separator.
#pragma once

#include <string>

namespace sys {

// The UTF-8 path Linux calls take for a Shift-JIS path, '\' mapped to '/'.
std::string ToNativePath(const std::string& sjisPath);

}  // namespace sys
