// The race-result window's memo files: two a race ("A" before the race, "B"
// after it), text files under YosouDir/<yyyy>/MM. Failures come back as
// faults for the window to show.
#pragma once

#include <string>
#include <vector>

#include "core/file_fault.h"

namespace tavrin {

// The memo file of memoKey (date (8), racecourse code (2), "0000", race
// number (2)): which is 'A' (before the race) or 'B' (after it).
std::string SeisekiMemoPath(const std::string& memoKey, char which);

// The lines of memo file path into lines, none when it is missing; kRead
// when it is there but cannot be read (lines then empty).
FileFault ReadSeisekiMemoFile(const std::string& path, std::vector<std::string>& lines);

// Writes lines to the memo file path atomically, creating its folder; no
// lines delete the file instead. The fault of the folder, the write or the
// delete that failed (the old file then stays).
FileFault WriteSeisekiMemoFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace tavrin
