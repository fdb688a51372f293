// The shell's special folders that the program asks for, by their numbers.
#pragma once

#include <string>

namespace tavrin {

constexpr int kCsidlDesktopDirectory = 16;
constexpr int kCsidlLocalAppData = 28;

// The folder of a special-folder number, without a trailing separator:
// 16 the user's desktop (sys::DesktopDir), 28 the local application data,
// that is the folder holding ExeDir ($XDG_DATA_HOME unless TAVRIN_HOME is
// set). "" for any other number.
std::string GetSpecialFolderPath(int folder);

}  // namespace tavrin
