// The prompt shown when a feature needs the LHA library and it is missing.
#pragma once

#include <string>

namespace tavrin {

// The site where the library can be had; its page opens on "はい".
inline const std::string kUnlhaSite = "https://www.vector.co.jp/";

// Asks in five lines of the yes/no window, the first being firstLine (what
// needs the library), whether to open the library's download page; opens it
// with the desktop's default handler on "はい". Leaves the answer (1 or 2)
// in DialogResult.
void ShowUnlhaNeeded(const std::string& firstLine);

}  // namespace tavrin
